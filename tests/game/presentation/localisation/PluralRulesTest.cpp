/*
 * Checks that plural items such as {0:plural:a|b} are replaced by the form that a count needs in a
 * given language. Two tests call PluralRules::Apply directly with a single count; the last goes
 * through the shared Localization and its loaded table, where the other placeholders are filled in
 * as well.
 */
#include "game/presentation/localisation/PluralRules.h"

#include "game/presentation/localisation/Localization.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Only the plural step runs here, so a plain {0} comes back unformatted.
std::string Counted(LanguageId language, std::int64_t count, const char* text) {
    const engine::text::FormatArg args[] = {engine::text::FormatArg(count)};
    return PluralRules::Apply(text, language, args);
}

TEST(PluralRulesTest, EachLanguageTakesItsOwnFormForACount) {
    // Russian goes by the last digit except after 11 to 14: 21 takes the first form and 22 the
    // second, but 11, 12 and 111 take the third. Zero is plural in English and singular in French,
    // and Chinese stays with the first form even for 5.
    const struct {
        LanguageId language;
        std::int64_t count;
        const char* expected;
    } cases[] = {
        {LanguageId::Russian, 1, "попытку"},   {LanguageId::Russian, 2, "попытки"},
        {LanguageId::Russian, 4, "попытки"},   {LanguageId::Russian, 5, "попыток"},
        {LanguageId::Russian, 11, "попыток"},  {LanguageId::Russian, 12, "попыток"},
        {LanguageId::Russian, 21, "попытку"},  {LanguageId::Russian, 22, "попытки"},
        {LanguageId::Russian, 111, "попыток"}, {LanguageId::Russian, 0, "попыток"},
        {LanguageId::Ukrainian, 3, "попытки"}, {LanguageId::English, 1, "try"},
        {LanguageId::English, 0, "tries"},     {LanguageId::French, 0, "try"},
        {LanguageId::French, 2, "tries"},      {LanguageId::Chinese, 5, "try"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageName(c.language) + " " + std::to_string(c.count));
        const bool slavic = c.language == LanguageId::Russian || c.language == LanguageId::Ukrainian;
        EXPECT_EQ(Counted(c.language, c.count,
                          slavic ? "{0:plural:попытку|попытки|попыток}" : "{0:plural:try|tries}"),
                  c.expected);
    }
}

TEST(PluralRulesTest, OnlyPluralItemsChangeAndOddInputFallsBackToTheLastForm) {
    // The doubled braces make the first item literal text, so of the four items only the last is
    // replaced.
    EXPECT_EQ(Counted(LanguageId::English, 3, "{{0:plural:a|b}} {0} {1} {0:plural:a|b}"),
              "{{0:plural:a|b}} {0} {1} b");
    EXPECT_EQ(Counted(LanguageId::Russian, 1, "{0:plural:one}"), "one") << "a single form serves every count";
    EXPECT_EQ(Counted(LanguageId::Russian, 2, "{0:plural:a|b}"), "b") << "no few form: the last";
    EXPECT_EQ(Counted(LanguageId::English, 1, "{3:plural:a|b}"), "b") << "no such parameter";
    EXPECT_EQ(Counted(LanguageId::English, 1, "{0:plural:a|b"), "{0:plural:a|b")
        << "unclosed: left to the formatter";
}

// Destroying the instance first makes it load afresh, and destroying it at the end keeps the
// language chosen here away from later tests.
TEST(PluralRulesTest, TheShopCountsTriesInRussianAndUkrainian) {
    Localization::DestroyInstance();
    Localization& texts = Localization::Instance();
    texts.Language(LanguageId::Russian);
    EXPECT_EQ(texts.Get("str_shop_free_text", {2}), "Бери сразу 2 попытки, несколько раз в день.");
    EXPECT_EQ(texts.Get("str_shop_free_text", {5}), "Бери сразу 5 попыток, несколько раз в день.");
    texts.Language(LanguageId::Ukrainian);
    EXPECT_EQ(texts.Get("str_shop_free_text", {1}), "Бери одразу 1 спробу, кілька разів на день.");
    texts.Language(LanguageId::English);
    EXPECT_EQ(texts.Get("str_shop_free_text", {1}), "Take 1 try at once, a few times every day.");
    Localization::DestroyInstance();
}

} // namespace
