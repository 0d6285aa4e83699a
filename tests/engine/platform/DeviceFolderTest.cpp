/*
 * Checks which folder the profile goes to and which language the device reports as environment
 * variables change. The tests share a fixture that records a variable before altering it and
 * undoes everything in teardown, so neither settings nor files leak from one test into the next.
 */
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/ProfileDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

using engine::platform::DeviceLanguage;
using engine::platform::PlatformError;
using engine::platform::ProfileDirectory;
namespace fs = std::filesystem;

namespace {

// Lets a test set the variables it reads and puts the process's own back afterwards.
class Environment : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        // The overrides are static and outlive the fixture object, so without these calls the next
        // test would start with them still in force.
        ProfileDirectory::ClearOverride();
        DeviceLanguage::ClearOverride();
        fs::remove_all(Scratch());
    }

    void Set(const std::string& name, const char* value) {
        // Records a name once, on its first Set. XDG_DATA_HOME is set three times in one test, and
        // saving it again would restore the test's own value.
        if (!_saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            _saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    // The process id keeps two runs at the same time apart. Tests within one process share this
    // path, which is why teardown deletes it.
    static fs::path Scratch() {
        return fs::temp_directory_path() / ("bristle-profile-" + std::to_string(getpid()));
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

} // namespace

TEST_F(Environment, ProfileFolderFollowsXdgThenHome) {
    const std::string scratch = Scratch().string();
    Set("HOME", (scratch + "/home").c_str());

    Set("XDG_DATA_HOME", (scratch + "/data").c_str());
    EXPECT_EQ(ProfileDirectory::Default(), fs::path(scratch + "/data/bristle-dash"));
    Set("XDG_DATA_HOME", "relative/data"); // the XDG rules say to ignore a relative one
    EXPECT_EQ(ProfileDirectory::Default(), fs::path(scratch + "/home/.local/share/bristle-dash"));
    Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ProfileDirectory::Default(), fs::path(scratch + "/home/.local/share/bristle-dash"));

    const fs::path folder = ProfileDirectory::Path();
    EXPECT_EQ(folder, fs::path(scratch + "/home/.local/share/bristle-dash"));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(Environment, OverriddenProfileFolderIsCreatedOrRefusedClearly) {
    ProfileDirectory::Override(Scratch() / "given" / "profile");
    EXPECT_EQ(ProfileDirectory::File("device.db"), Scratch() / "given" / "profile" / "device.db");
    EXPECT_TRUE(fs::is_directory(Scratch() / "given" / "profile"));

    // Scratch() exists by now because the profile folder above was created inside it; ofstream
    // makes no folders itself.
    std::ofstream(Scratch() / "file") << "in the way";
    ProfileDirectory::Override(Scratch() / "file");
    EXPECT_THROW((void)ProfileDirectory::Path(), PlatformError);
}

TEST_F(Environment, DeviceLanguageComesFromTheFirstLocaleVariableSet) {
    // Each row goes from the strongest variable to the weakest: in the third, zh_CN.GB18030 wins
    // over ru_RU and de_DE. The code is what stands before '_', '.' or '@', in lower case, and
    // "en" when that isn't a two-letter language.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},
        {"zh_CN.GB18030", "ru_RU", "de_DE", "zh"},
        {"", "", "pt_BR", "pt"}, // empty counts as unset
        {nullptr, nullptr, "FR", "fr"},
        {nullptr, nullptr, "sr@latin", "sr"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "fil_PH", "en"}, // no two-letter code
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(DeviceLanguage::Code(), c.code) << (c.lang ? c.lang : "(unset)");
    }
    // The last row left all three variables unset, which gives "en", so "ja" can come from nothing
    // but the override, lowered in case.
    DeviceLanguage::Override("JA");
    EXPECT_EQ(DeviceLanguage::Code(), "ja");
}
