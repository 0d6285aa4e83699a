/*
 * Checks the game's own localisation table, so that a fault in a translation shows up as a failing
 * test. The fixture uploads the CSV anew for each test while a capture records the log. ReadMarkup
 * reduces a text to its placeholders, plural forms and tags, and each language is compared with
 * English by that summary. The last test looks for a list of keys, which has to be extended by
 * hand when a new key should be covered.
 */
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/localisation/PluralRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using engine::core::LogCapture;
using engine::text::FormatArg;

namespace {

// Kept in ascending order of id, because it is compared with a sorted list. A new language belongs
// at its numeric place, not at the end.
const std::vector<LanguageId> GameLanguages = {
    LanguageId::Chinese, LanguageId::English, LanguageId::French,  LanguageId::German,
    LanguageId::Italian, LanguageId::Russian, LanguageId::Spanish, LanguageId::Ukrainian,
};

// Word order differs between languages, so items and tags are compared as sorted lists: two texts
// match if they use the same ones equally often, wherever they stand.
struct Markup {
    std::vector<std::string> items;  // "{0}", "{1:D2}": sorted, repeats kept
    std::vector<size_t> pluralForms; // of each "{0:plural:a|b}", which is words, not a placeholder
    std::vector<std::string> tags;   // "<size=24>"
    int arguments = 0;               // how many parameters the text needs
};

// Scans once from left to right. "{1} of {0:plural:day|days}" gives the item "{1}", one entry of 2
// in pluralForms, and 2 arguments, as index 1 needs two parameters.
Markup ReadMarkup(const std::string& text) {
    Markup markup;
    for (size_t i = 0; i < text.size(); ++i) {
        // Doubled braces are literal text. Both characters are passed over together, or the second
        // would be taken for the start of an item. On the last character compare sees just one and
        // does not match.
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{' || text[i] == '<') {
            const size_t close = text.find(text[i] == '{' ? '}' : '>', i);
            // Without a closing mark nothing after this point can be told apart as an item, so the
            // scan ends with what it has.
            if (close == std::string::npos) {
                break;
            }
            const std::string item = text.substr(i, close - i + 1);
            if (text[i] == '{' && item.find(":plural:") != std::string::npos) {
                // Bars separate the forms, so there is one form more than bars: "a|b|c" has two
                // bars and three forms.
                markup.pluralForms.push_back(static_cast<size_t>(std::count(item.begin(), item.end(), '|')) +
                                             1);
            } else if (text[i] == '{') {
                markup.items.push_back(item);
                // stoi stops at the first character that is no digit, so "{1:D2}" reads as 1 and
                // needs two parameters. An item without a leading number makes it throw.
                markup.arguments = std::max(markup.arguments, std::stoi(item.substr(1)) + 1);
            } else {
                markup.tags.push_back(item);
            }
            // Goes on behind the closing mark, so nothing inside an item is read as another one.
            i = close;
        }
    }
    std::sort(markup.items.begin(), markup.items.end());
    std::sort(markup.tags.begin(), markup.tags.end());
    return markup;
}

class ShippedTexts : public ::testing::Test {
protected:
    void SetUp() override {
        table.Upload(std::string(BRISTLE_CONTENT_DIR) + "/Localization/Localization.csv");
    }
    // Exists before SetUp uploads the table, so messages of the import are still there for the
    // test body to see.
    LogCapture log;
    Localization table;
};

} // namespace

TEST_F(ShippedTexts, HaveExactlyTheEightLanguagesOnce) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    ASSERT_TRUE(table.LangSets().has_value());
    std::vector<LanguageId> languages;
    for (const LangSet& set : *table.LangSets()) {
        languages.push_back(set.Language());
    }
    // The order of the columns is free. Sorting keeps repeats, so a language listed twice still
    // fails the comparison.
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, GameLanguages);
}

TEST_F(ShippedTexts, EveryKeyIsTranslatedWithTheSamePlaceholdersAndTags) {
    const std::set<std::string> unique(table.Keys().begin(), table.Keys().end());
    EXPECT_EQ(unique.size(), table.Keys().size()) << "a key is listed twice";

    for (const std::string& key : table.Keys()) {
        table.Language(LanguageId::English);
        const std::string english = table.Get(key);
        const Markup expected = ReadMarkup(english);
        // The English text decides how many parameters are passed, so a translation that asks for
        // a higher index finds none when it is formatted below.
        const std::vector<FormatArg> arguments(static_cast<size_t>(expected.arguments), FormatArg(7));
        for (const LanguageId language : GameLanguages) {
            table.Language(language);
            const std::string text = table.Get(key);
            SCOPED_TRACE(key + " in " + LanguageName(language));
            // Get answers with the key when a cell is empty, so a text equal to its key counts as
            // untranslated.
            EXPECT_NE(text, key) << "no text";
            EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos)
                << "a line break, probably a stray quote";
            const Markup markup = ReadMarkup(text);
            EXPECT_EQ(markup.items, expected.items);
            EXPECT_EQ(markup.tags, expected.tags);
            // Counts take their language's forms: one, few and many in Russian and Ukrainian, one and
            // other elsewhere; Chinese words do not change.
            const size_t forms = language == LanguageId::Russian || language == LanguageId::Ukrainian ? 3
                                 : language == LanguageId::Chinese                                    ? 1
                                                                                                      : 2;
            for (const size_t count : markup.pluralForms) {
                EXPECT_EQ(count, forms) << "forms of a counted word";
            }
            // Chinese may leave the plural item out, as its words do not change; the other
            // languages need as many as English has.
            if (language != LanguageId::Chinese) {
                EXPECT_EQ(markup.pluralForms.size(), expected.pluralForms.size())
                    << "a count without its forms";
            }
            // Apply has to come first, because it turns the plural items into words and leaves the
            // plain placeholders to Format.
            EXPECT_NO_THROW(
                (void)engine::text::Format(PluralRules::Apply(text, language, arguments), arguments));
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShippedTexts, HoldEveryKeyTheCodeAsksFor) {
    std::vector<std::string> keys = {
        "str_time_d",
        "str_time_h",
        "str_time_m",
        "str_time_s",
        "strwp_level",
        "str_easy",
        "str_toast_check_connection",
        "str_toast_added_tries",
        "str_notification_tries_restored_title",
        "str_notification_tries_restored_text",
    };
    // These keys are built from a number: 2 gives str_notification_not_played_2d_title and the
    // matching text key.
    for (const int days : {1, 2, 3}) {
        keys.push_back(engine::text::Format("str_notification_not_played_{0}d_title", {days}));
        keys.push_back(engine::text::Format("str_notification_not_played_{0}d_text", {days}));
    }
    for (const int world : {1, 2, 3, 4, 5}) {
        keys.push_back(engine::text::Format("str_world{0}_name", {world}));
    }
    for (const std::string& key : keys) {
        // Searches the key list because Get would answer a missing key with a message instead of
        // failing.
        EXPECT_NE(std::find(table.Keys().begin(), table.Keys().end(), key), table.Keys().end()) << key;
    }
    EXPECT_EQ(table.Get("strwp_level", {12}), "Level 12");
}
