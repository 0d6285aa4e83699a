/*
 * Pins down how a table of texts is imported from CSV, looked up by key and language, and
 * formatted with parameters. Most tests build a small table from a string in memory, pick a
 * language on it and compare what Get returns; those about Upload read files from the test data
 * folder. Where messages matter, a LogCapture is opened before the import, so that a test can ask
 * for a given message or for silence. One test works on the shared instance and destroys it before
 * and after itself. The last checks that language ids, numbers and names agree in both directions.
 */
#include "game/presentation/localisation/Localization.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::text::FormatArg;

namespace {

std::string DataFile(const char* name) {
    return std::string(BRISTLE_TEST_DATA_DIR) + "/" + name;
}

// The import runs in here, so a test that wants its messages must open its LogCapture before
// calling this. The caller has to keep the returned pointer, as the tests go on through a plain
// reference to the table.
std::unique_ptr<Localization> Table(const char* csv) {
    auto table = std::make_unique<Localization>();
    table->Import(csv);
    return table;
}

// Six rows, one for each case: a plain text, a key without cells, a placeholder, escaped braces
// beside a placeholder, an unclosed placeholder, and an empty English cell next to a filled French
// one. The first header cell may hold anything. The test of corrupt files expects exactly six
// keys, so a row added here has to be counted there too.
constexpr const char* TwoLanguages = "anything,English,French\n"
                                     "str_hi,Hello,Bonjour\n"
                                     "str_only_key\n"
                                     "str_level,Level {0},Niveau {0}\n"
                                     "str_braces,{{0}} is {0},{{0}} vaut {0}\n"
                                     "str_broken,Level {0,Niveau {0\n"
                                     "str_half,,Seulement\n";

} // namespace

// Failed lookups come back as visible text, without a log line or an exception. A missing language
// and a missing key each have their own message, while a known key without a text gives the key.
TEST(Localization, LookupFollowsTheLanguageAndReportsWhatIsMissing) {
    LogCapture log;
    const auto owned = Table(TwoLanguages);
    Localization& table = *owned;
    struct Case {
        LanguageId language;
        const char* key;
        const char* expected;
    };
    // German and Unknown are ids without a column in this table and are reported by name. 77 is no
    // named id, so its message carries the number instead.
    const std::vector<Case> cases = {
        {LanguageId::English, "str_hi", "Hello"},
        {LanguageId::French, "str_hi", "Bonjour"},
        {LanguageId::German, "str_hi", "LNG`S NOT FOUND German"},
        {LanguageId::Unknown, "str_hi", "LNG`S NOT FOUND Unknown"},
        {static_cast<LanguageId>(77), "str_hi", "LNG`S NOT FOUND 77"},
        {LanguageId::English, "str_nope", "NO KEY FOUND: str_nope"},
        {LanguageId::German, "str_nope", "NO KEY FOUND: str_nope"}, // the key is looked up first
        {LanguageId::English, "STR_HI", "NO KEY FOUND: STR_HI"},    // ordinal comparison
        {LanguageId::English, "", "NO KEY FOUND: "},
        {LanguageId::English, "str_only_key", "str_only_key"}, // no cell: the key itself
        {LanguageId::English, "str_half", "str_half"},         // empty cell: the key itself
        {LanguageId::French, "str_half", "Seulement"},
        {LanguageId::English, "str_level", "Level {0}"}, // no parameters: as stored
    };
    for (const Case& c : cases) {
        // Selecting a language the table lacks is accepted; only the lookup that follows shows the
        // problem.
        table.Language(c.language);
        EXPECT_EQ(table.Get(c.key), c.expected) << c.key << " in " << LanguageName(c.language);
    }
    EXPECT_TRUE(log.Lines().empty()) << "lookups log nothing";
}

TEST(Localization, ParametersFormatTheText) {
    LogCapture log;
    const auto owned = Table(TwoLanguages);
    Localization& table = *owned;
    // No language has been set yet, so this also fixes English as the language a new table starts
    // in.
    EXPECT_EQ(table.Get("str_level", {7}), "Level 7");
    table.Language(LanguageId::French);
    EXPECT_EQ(table.Get("str_level", {7}), "Niveau 7");
    // The doubled braces fold into single ones and remain text, while the lone {0} takes the 3.
    EXPECT_EQ(table.Get("str_braces", {3}), "{0} vaut 3");
    // Parameters may also be collected in a vector beforehand, and must then give the same result
    // as a braced list.
    const std::vector<FormatArg> parameters = {12};
    EXPECT_EQ(table.Get("str_level", parameters), "Niveau 12");
    EXPECT_TRUE(log.Lines().empty());
}

// Without a parameter list Get returns the text as stored, doubled braces included. An empty list
// still sends it through the formatter, which folds "{{ok}}" into "{ok}", so the two calls are not
// interchangeable.
TEST(Localization, EmptyParametersStillFormatButNullDoesNot) {
    const auto owned = Table("k,English\nstr_toast,{{ok}}\n");
    Localization& table = *owned;
    EXPECT_EQ(table.Get("str_toast"), "{{ok}}");
    EXPECT_EQ(table.Get("str_toast", {}), "{ok}");
}

// A text that cannot be formatted is still returned, with its braces showing, and each failing
// call adds one error to the log.
TEST(Localization, TextThatDoesNotFormatIsLoggedAndShownAsStored) {
    LogCapture log;
    const auto owned = Table(TwoLanguages);
    Localization& table = *owned;
    EXPECT_EQ(table.Get("str_broken", {1}), "Level {0");
    EXPECT_EQ(table.Get("str_level", {}), "Level {0}"); // a placeholder past the parameters
    // One error is for the unclosed brace of str_broken, the other for the {0} of str_level that
    // got no parameter. The check ends the test on failure because the next one reads the first
    // line.
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // line begins with this text. The reason after the colon is left open.
    EXPECT_EQ(log.Lines()[0].text.rfind(
                  "Localization text of \"str_broken\" in English could not be formatted: ", 0),
              0u)
        << log.Lines()[0].text;
}

// The CSV repeats a language and a key, lacks a cell and contains an empty line, which settles
// which copy wins and how rows are numbered.
TEST(Localization, ImportBuildsKeysAndOneSetPerLanguageColumn) {
    const auto owned = Table("Keys,English,French,English\n"
                             "a,A,Fa,A2\n"
                             "\n"
                             "b,B\n"
                             "a,dup,dup,dup\n");
    Localization& table = *owned;
    // Keys keeps the order and the repeats of the file, so the second "a" is listed although a
    // lookup stops at the first.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b", "a"}));
    ASSERT_TRUE(table.LangSets().has_value());
    const std::vector<LangSet>& sets = *table.LangSets();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].Language(), LanguageId::English);
    EXPECT_EQ(sets[1].Language(), LanguageId::French);
    EXPECT_EQ(sets[2].Language(), LanguageId::English);
    EXPECT_EQ(sets[1].Pairs().size(), 2u); // row b has no French cell
    // The index is the position among the keys, here 1 for "b", and a row without a cell reads as
    // an empty string.
    EXPECT_EQ(sets[1].GetString(1), "");
    EXPECT_EQ(sets[2].GetString(0), "A2");
    EXPECT_EQ(sets[0].GetString(1), "B"); // the empty line shifted no row numbers
    EXPECT_EQ(table.Get("a"), "A");       // first row of a key, first set of a language
    EXPECT_TRUE(table.HasLanguage(LanguageId::French));
    EXPECT_FALSE(table.HasLanguage(LanguageId::German));
}

// Two of the four language columns give no set, yet French must still read the cell under its own
// header. The row also has one cell more than the header, which must not disturb the others.
TEST(Localization, ColumnWithoutALanguageIsSkippedNotShifted) {
    LogCapture log;
    const auto owned = Table("Keys,English,Notes,Unknown,French\n"
                             "a,Hello,for the translator,?,Bonjour,extra cell\n");
    Localization& table = *owned;
    ASSERT_EQ(table.LangSets()->size(), 2u);
    table.Language(LanguageId::French);
    EXPECT_EQ(table.Get("a"), "Bonjour");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Localization column \"Notes\" names no language and is skipped."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Localization column \"Unknown\" names no language and is skipped."));
}

// A file without records is logged, not thrown, and the table imported before it stays in use.
// Each file gets a new capture and a new table, so the error of the first cannot satisfy the check
// for the second.
TEST(Localization, FileWithoutRecordsIsCorruptAndKeepsTheTable) {
    for (const char* file : {"empty.csv", "blank-lines.csv"}) {
        LogCapture log;
        const auto owned = Table(TwoLanguages);
        Localization& table = *owned;
        table.Upload(DataFile(file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization file is corrupt.")) << file;
        EXPECT_EQ(table.Get("str_hi"), "Hello") << file;
        EXPECT_EQ(table.Keys().size(), 6u) << file;
    }
}

// After a failed first import LangSets has no value at all. Get then answers with the bare key,
// not with one of the messages for a missing key or language.
TEST(Localization, FreshTableWithoutAnyImportShowsKeys) {
    LogCapture log;
    Localization table;
    table.Import("");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization file is corrupt."));
    EXPECT_FALSE(table.LangSets().has_value());
    EXPECT_EQ(table.Get("str_hi"), "str_hi");
    EXPECT_FALSE(table.HasLanguage(LanguageId::English));
}

// A second upload replaces the table instead of adding to it: afterwards Keys holds just the key
// of the second file.
TEST(Localization, UploadReadsUtf8FilesAndSurvivesOtherEncodings) {
    Localization table;
    table.Upload(DataFile("bom.csv"));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"str_hello"})); // the mark is not part of the header
    ASSERT_EQ(table.LangSets()->size(), 2u);
    EXPECT_EQ(table.Get("str_hello"), "Hello");

    table.Upload(DataFile("latin1.csv"));
    // EF BF BD is U+FFFD in UTF-8, the replacement character. It takes the place of bytes that are
    // not valid UTF-8, in keys as well as in texts, so a lookup has to spell the key with it.
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"str_caf\xEF\xBF\xBD"}));
    table.Language(LanguageId::French);
    EXPECT_EQ(table.Get("str_caf\xEF\xBF\xBD"), "Caf\xEF\xBF\xBD cr\xEF\xBF\xBDme");
}

// Unlike a file without records, a missing one is reported by an exception, which the caller has
// to handle. The current table is kept in both cases.
TEST(Localization, UploadOfAMissingFileThrowsAndKeepsTheTable) {
    const auto owned = Table(TwoLanguages);
    Localization& table = *owned;
    EXPECT_THROW(table.Upload(DataFile("no-such-file.csv")), std::runtime_error);
    EXPECT_EQ(table.Get("str_hi"), "Hello");
}

// Language assigns silently, whereas SetLanguage raises the event on each call, so a listener
// cannot take the event as proof that the language differs from before.
TEST(Localization, SetLanguageRaisesEveryTimeAssigningNever) {
    const auto owned = Table(TwoLanguages);
    Localization& table = *owned;
    int raised = 0;
    table.OnLanguageChange.Subscribe([&] { ++raised; });
    table.Language(LanguageId::French);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(table.Language(), LanguageId::French);
    // French is already current here, so the event comes without a real change.
    table.SetLanguage(LanguageId::French);
    EXPECT_EQ(raised, 1);
    table.SetLanguage(LanguageId::English);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(table.Get("str_hi"), "Hello");
}

// The first request for the instance loads the table. Destroying it at the start removes whatever
// an earlier test in the same process has left behind.
TEST(Localization, InstanceLoadsOnceAndAgainAfterItIsDestroyed) {
    Localization::DestroyInstance();
    EXPECT_FALSE(Localization::HasInstance());
    Localization& first = Localization::Instance();
    EXPECT_EQ(first.Language(), LanguageId::English);
    EXPECT_FALSE(first.Keys().empty()); // the shipped table
    EXPECT_EQ(&Localization::Instance(), &first);

    // A weak pointer does not keep the table alive, so it expires once the last owner lets go. A
    // shared pointer held here would make the check below fail.
    const std::weak_ptr<Localization> held = Localization::SharedInstance();
    Localization::DestroyInstance();
    EXPECT_TRUE(held.expired());
    // The reference taken above dangles by now, so the new instance has to be fetched again.
    EXPECT_FALSE(Localization::Instance().Keys().empty());
    Localization::DestroyInstance();
}

// Names double as column headers of the CSV, so a renamed language would lose its column with no
// more than a warning. The values picked are spread over the range to catch an id inserted in the
// middle: one added before English would move it from 10 to 11.
TEST(LanguageId, NamesAndValuesAreFixed) {
    struct Case {
        LanguageId id;
        int value;
        const char* name;
    };
    const std::vector<Case> cases = {
        {LanguageId::Afrikaans, 0, "Afrikaans"},
        {LanguageId::Chinese, 6, "Chinese"},
        {LanguageId::English, 10, "English"},
        {LanguageId::French, 14, "French"},
        {LanguageId::German, 15, "German"},
        {LanguageId::Italian, 21, "Italian"},
        {LanguageId::Russian, 30, "Russian"},
        {LanguageId::SerboCroatian, 31, "SerboCroatian"},
        {LanguageId::Spanish, 34, "Spanish"},
        {LanguageId::Ukrainian, 38, "Ukrainian"},
        {LanguageId::ChineseTraditional, 41, "ChineseTraditional"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        EXPECT_EQ(LanguageName(c.id), c.name);
        EXPECT_EQ(ParseLanguageName(c.name), c.id);
    }
    // Going to the name and back must give the same value, which fails if two ids share a name or
    // a name does not parse.
    for (int value = 0; value <= 41; ++value) {
        EXPECT_EQ(ParseLanguageName(LanguageName(static_cast<LanguageId>(value))),
                  static_cast<LanguageId>(value));
    }
    EXPECT_EQ(static_cast<int>(LanguageId::Unknown), 42);
    EXPECT_EQ(LanguageName(LanguageId::Unknown), "Unknown");
    // Unknown has a name for use in messages but does not parse back, which is why a column with
    // that header is skipped. Parsing also forgives neither another case nor a leading space.
    EXPECT_FALSE(ParseLanguageName("Unknown").has_value());
    EXPECT_FALSE(ParseLanguageName("english").has_value());
    EXPECT_FALSE(ParseLanguageName(" English").has_value());
}
