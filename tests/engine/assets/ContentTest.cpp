/*
 * Checks how content names become paths under a root folder, which names are refused, and what the
 * loaders report when a file or its text is bad. The fixture points the static ContentPaths at the
 * test data, and the text loader looks under that same root. Failures arrive as AssetError and the
 * tests compare its message, so the wording itself is fixed here.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using engine::assets::AssetError;
using engine::assets::ContentPaths;
using engine::assets::JsonAsset;
using engine::assets::TextAsset;

namespace {

class Content : public ::testing::Test {
protected:
    void SetUp() override { ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR); }
    // The root is static and outlives the fixture, so it is put back for tests that run later in
    // the same process.
    void TearDown() override { ContentPaths::ResetRoot(); }
};

// Turns the outcome into a string, so a call that fails to throw shows up as "(no error)" in a
// plain text mismatch. Exceptions of other types pass through and fail the test.
std::string ErrorOf(auto&& action) {
    try {
        action();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace

TEST_F(Content, ResolvesResourcePathsUnderTheRoot) {
    const std::filesystem::path root = BRISTLE_TEST_DATA_DIR;
    EXPECT_EQ(ContentPaths::Resolve("Localization/Localization", ".csv"),
              root / "Localization/Localization.csv");
    // The dot is added when the extension lacks one, so "json" and ".json" end alike.
    EXPECT_EQ(ContentPaths::Resolve("UIConfig", "json"), root / "UIConfig.json");
    EXPECT_EQ(ContentPaths::Resolve("notes/a..b", ".txt"), root / "notes/a..b.txt"); // dots, not a parent

    ContentPaths::ResetRoot();
    EXPECT_EQ(ContentPaths::Root(), std::filesystem::path(BRISTLE_CONTENT_DIR));
}

// The check for '..' goes by whole path parts: "worlds/.." is refused, while "notes/a..b" passes
// in the test above.
TEST_F(Content, RefusesPathsThatCouldLeaveTheContentFolder) {
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"", "resource path \"\" is empty"},
        {"/etc/passwd",
         "resource path \"/etc/passwd\" is absolute; it must be relative to the content folder"},
        {"C:/Windows/win",
         "resource path \"C:/Windows/win\" is absolute; it must be relative to the content folder"},
        {"../secret", "resource path \"../secret\" contains '..'; it must stay inside the content folder"},
        {"worlds/../../secret",
         "resource path \"worlds/../../secret\" contains '..'; it must stay inside the content folder"},
        {"worlds/..", "resource path \"worlds/..\" contains '..'; it must stay inside the content folder"},
        {"worlds\\World1",
         "resource path \"worlds\\World1\" contains a backslash; separate folders with '/'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { (void)ContentPaths::Resolve(c.path, ".json"); }), c.error) << c.path;
    }
    EXPECT_EQ(ErrorOf([] { (void)ContentPaths::Resolve("worlds/World1", ".a/b"); }),
              "extension \".a/b\" must not contain separators");
}

TEST_F(Content, LoadsTextAsItsBytesAndNamesAMissingFile) {
    EXPECT_EQ(TextAsset::LoadText("Table", ".csv"), "key,en,de\nstr_play,Play,Spielen\n");
    // The path test above resolves this same name without complaint, so a missing file is reported
    // only on loading.
    EXPECT_THAT(ErrorOf([] { (void)TextAsset::LoadText("Localization/Localization", ".csv"); }),
                ::testing::StartsWith("Localization/Localization.csv: file not found (looked for "));
    EXPECT_THAT(ErrorOf([] { (void)TextAsset::LoadText("worlds", ""); }),
                ::testing::StartsWith("worlds: not a file ("));
}

TEST(JsonText, ParseErrorsGiveLineAndColumn) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\n  \"a\": tru,\n}", "save: line 2, column 11: not valid JSON: syntax error while parsing value - "
                                "invalid literal; last read: '\"a\": tru,'"},
        {"", "save: line 1, column 1: not valid JSON: syntax error while parsing value - unexpected end of "
             "input; "
             "expected '[', '{', or a literal"},
        {"{\"a\": 1}\n\nx",
         "save: line 3, column 1: not valid JSON: syntax error while parsing value - invalid "
         "literal; last read: '1}<U+000A><U+000A>x'; expected end of input"},
        {"[1e400]", "save: not valid JSON: number overflow parsing '1e400'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { (void)JsonAsset::Parse(c.text, "save"); }), c.error) << c.text;
    }
    EXPECT_EQ(JsonAsset::Parse("\xEF\xBB\xBF{\"a\": 1}", "save")["a"], 1); // editors add a byte-order mark
}
