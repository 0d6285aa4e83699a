#include "engine/platform/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/testing/KilledWriter.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::platform::KeyValueStore;
using engine::platform::MemoryKeyValueStore;
using engine::platform::PlatformError;
namespace fs = std::filesystem;

namespace {

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::temp_directory_path() / ("bristle-kv-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _file = _folder / "device.db";
    }
    void TearDown() override { fs::remove_all(_folder); }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            if (entry.path().filename().string().starts_with("device.db.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path _folder;
    fs::path _file;
};

} // namespace

TEST_F(StoreFile, ValuesSurviveCloseAndReopenExactly) {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"save", R"({"worldSaves":[{"levelSaves":[]}],"exitTime":133500000000000000})"},
        {"preferences", ""}, // stored empty is not the same as absent
        {"appleUsername", "Jürgen Groß · Анна · 小猪 · 🐷"},
        {"quote'); DROP TABLE kv; --", "it's \"quoted\"\n\ttabbed"},
        {"nul", std::string("a\0b", 3)},
        {"", "empty key"},
        {"big", std::string(50 * 1024, 'x')},
    };
    {
        KeyValueStore store(_file);
        for (const auto& [key, value] : values) {
            store.Set(key, "old");
            store.Set(key, value);
        }
    }
    KeyValueStore store;
    store.Open(_file);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(store.Has(key)) << key;
        EXPECT_EQ(store.Get(key), value) << key;
    }
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);
}

TEST_F(StoreFile, DeleteRemovesTheKeyForGood) {
    {
        KeyValueStore store(_file);
        store.Set("save", "{}");
        store.Set("preferences", "{}");
        store.Delete("save");
        store.Delete("never there");
        EXPECT_FALSE(store.Has("save"));
    }
    KeyValueStore store(_file);
    EXPECT_EQ(store.Get("save"), std::nullopt);
    EXPECT_EQ(store.Get("preferences"), "{}");
}

TEST_F(StoreFile, UnreadableFileIsMovedAsideAndAnEmptyStoreStarts) {
    // A file that was never a database, and a real one with its pages overwritten.
    const auto notADatabase = [](const fs::path& file) {
        WriteBytes(file, "{\"save\": \"this is JSON, not SQLite\"}");
    };
    const auto damagedPages = [](const fs::path& file) {
        {
            KeyValueStore store(file);
            for (int i = 0; i < 200; ++i) {
                store.Set("key" + std::to_string(i), std::string(100, 'v'));
            }
        }
        std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 8192u);
        for (size_t i = 4096; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i * 31);
        }
        WriteBytes(file, bytes);
    };
    // Databases of another program or version: a kv table with other columns.
    const auto foreign = [](const char* fixture) {
        return [fixture](const fs::path& file) {
            fs::copy_file(fs::path(BRISTLE_TEST_DATA_DIR) / fixture, file,
                          fs::copy_options::overwrite_existing);
        };
    };
    for (const auto& damage : {std::function<void(const fs::path&)>(notADatabase),
                               std::function<void(const fs::path&)>(damagedPages),
                               std::function<void(const fs::path&)>(foreign("foreign-layout.db")),
                               std::function<void(const fs::path&)>(foreign("foreign-columns.db"))}) {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        damage(_file);
        const std::string original = ReadBytes(_file);

        LogCapture log;
        KeyValueStore store(_file);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(_file.string()));
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(store.MovedAside(), aside[0]);
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(aside[0].string()));
        EXPECT_EQ(ReadBytes(aside[0]), original); // kept as it was, for whoever wants to recover it

        EXPECT_FALSE(store.Has("key0"));
        store.Set("save", "fresh");
        store.Close();
        store.Open(_file);
        EXPECT_EQ(store.Get("save"), "fresh");
        EXPECT_FALSE(store.MovedAside().has_value());
    }
}

TEST_F(StoreFile, FailuresThatAreNotDamageThrowAndMoveNothing) {
    EXPECT_THROW(KeyValueStore(_folder / "no-such-folder" / "device.db"), PlatformError);
    EXPECT_THROW(KeyValueStore{_folder}, PlatformError); // a folder in the way
    EXPECT_TRUE(AsideFiles().empty());

    KeyValueStore closed;
    EXPECT_THROW((void)closed.Get("save"), PlatformError);
    EXPECT_THROW(closed.Set("save", "{}"), PlatformError);
    EXPECT_THROW(closed.Delete("save"), PlatformError);
}

TEST_F(StoreFile, ProcessKilledMidWriteLeavesTheOldOrTheNewValue) {
    // Each value names its generation and is long enough to span many pages, so a torn write shows.
    const auto valueFor = [](int generation) {
        return std::to_string(generation) + ":" +
               std::string(64 * 1024, static_cast<char>('a' + generation % 26));
    };
    // Killed after 20 commits, while the next write is under way.
    ASSERT_TRUE(engine::testing::KilledWriter::Run(
        [&](int generation) {
            static KeyValueStore* store = new KeyValueStore(_file); // the child's own, never closed
            store->Set("save", valueFor(generation - 1));
        },
        20));

    LogCapture log;
    KeyValueStore store(_file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto value = store.Get("save");
    ASSERT_TRUE(value.has_value());
    const int generation = std::stoi(value->substr(0, value->find(':')));
    EXPECT_GE(generation, 19);
    EXPECT_EQ(*value, valueFor(generation));
}

TEST(MemoryStore, BehavesLikeTheDeviceStoreAndCanFailWrites) {
    MemoryKeyValueStore store;
    store.Set("preferences", "");
    EXPECT_TRUE(store.Has("preferences"));
    EXPECT_EQ(store.Get("preferences"), "");
    store.Delete("preferences");
    EXPECT_EQ(store.Get("preferences"), std::nullopt);

    store.Set("save", "old");
    store.SetFailWrites(true);
    EXPECT_THROW(store.Set("save", "new"), PlatformError);
    EXPECT_THROW(store.Delete("save"), PlatformError);
    EXPECT_EQ(store.Get("save"), "old");
}

TEST(DeviceStore, StandsInWithMemoryUntilTheAppSetsOne) {
    KeyValueStore::SetDevice(nullptr);
    KeyValueStore::Device().Set("probe", "1");
    EXPECT_EQ(KeyValueStore::Device().Get("probe"), "1");

    MemoryKeyValueStore device;
    KeyValueStore::SetDevice(&device);
    EXPECT_EQ(&KeyValueStore::Device(), &device);
    EXPECT_FALSE(KeyValueStore::Device().Has("probe"));
    KeyValueStore::SetDevice(nullptr);
}
