/*
 * Checks how the preferences start, which language they settle on and when they are written. Init
 * loads the text under "preferences" once, or writes defaults if there is none, then applies the
 * language to the shared Localization. A language that is zero or not in the text table is
 * replaced by the device's, or by English if the table lacks that too. Each setter writes the
 * whole text, so tests restart by calling Started again on the same store with another device
 * language.
 */
#include "game/progress/Preferences.h"

#include "ProgressFixture.h"
#include "engine/core/Log.h"
#include "game/progress/SystemLanguage.h"

#include <gtest/gtest.h>

using engine::core::LogCapture;
using engine::core::LogLevel;

namespace {

// A device store and a text table with English and German; the device speaks `deviceCode`.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto table = std::make_shared<Localization>();
        table->Import(ProgressRig::Texts);
        Localization::SetInstance(table);
        languageChanges = 0;
        // Subscribed on the new instance, so earlier tests' changes are not counted. TearDown
        // destroys that instance, which ends the use of the captured `this`.
        Localization::Instance().OnLanguageChange.Subscribe([this] { ++languageChanges; });
    }
    void TearDown() override {
        engine::platform::DeviceLanguage::ClearOverride();
        Localization::DestroyInstance();
    }

    Preferences Started(const char* deviceCode) {
        // The override has to come before Init, which is where the device language is looked up.
        engine::platform::DeviceLanguage::Override(deviceCode);
        Preferences preferences(&store);
        preferences.Init();
        return preferences;
    }

    // Outlives the Preferences objects made by Started, which lets a test read back what an
    // earlier one stored.
    engine::platform::MemoryKeyValueStore store;
    int languageChanges = 0;
};

} // namespace

TEST_F(PreferencesTest, AFirstStartWritesTheDefaultsWithTheDeviceLanguageIfTheTextsHaveIt) {
    const struct {
        const char* device;
        LanguageId expected;
        const char* logged;
    } cases[] = {
        {"de", LanguageId::German, "Setting system language: German"},
        {"ja", LanguageId::English, "Language not supported: Japanese"},
        {"xx", LanguageId::English, "Language not supported: Unknown"},
    };
    for (const auto& c : cases) {
        // Without this the second round would find the first round's text and no longer be a first
        // start.
        store.Clear();
        LogCapture log;
        const Preferences preferences = Started(c.device);
        EXPECT_EQ(preferences.language, c.expected) << c.device;
        // Compares the whole text, so field names, their order and their defaults are all fixed
        // here. A new or renamed preference has to be entered in this string as well.
        EXPECT_EQ(
            store.Get("preferences"),
            R"({"notificationsEnabled":true,"musicVolume":0.9,"effectsVolume":0.9,"language":)" +
                std::to_string(static_cast<int>(c.expected)) +
                R"(,"bananaSkinEnabled":false,"rated":false,)"
                R"("controls":{"up":"UpArrow","down":"DownArrow","left":"LeftArrow","right":"RightArrow",)"
                R"("placeBomb":"Space","pause":"P","padPlaceBomb":"A","padPause":"Start"},)"
                R"("fullscreen":false,"window":{"x":0,"y":0,"width":0,"height":0},)"
                R"("reducedMotion":false,"shapeCues":false,"textScale":1.0})")
            << c.device;
        // Falling back to English is logged as a warning and using the device language as
        // information, so the expected language also selects the level: "de" gives Info, "ja" and
        // "xx" give Warning.
        EXPECT_TRUE(
            log.Contains(c.expected == LanguageId::English ? LogLevel::Warning : LogLevel::Info, c.logged))
            << c.device;
        EXPECT_EQ(Localization::Instance().Language(), c.expected) << c.device;
    }
    EXPECT_EQ(languageChanges, 3); // the shown texts are refreshed every time
}

TEST_F(PreferencesTest, AStoredLanguageOfZeroFollowsTheDeviceAndIsWrittenOnlyAtTheNextChange) {
    const std::string stored =
        R"({"notificationsEnabled":false,"musicVolume":0.25,"effectsVolume":0.5,"language":0,"rated":true})";
    store.Set("preferences", stored);
    Preferences preferences = Started("de");
    EXPECT_EQ(preferences.language, LanguageId::German);
    EXPECT_FALSE(preferences.notificationsEnabled);
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.25f);
    EXPECT_TRUE(preferences.rated);
    EXPECT_FALSE(preferences.bananaSkinEnabled); // absent: its default
    // Loading resolved the language in memory only; the stored text still has its 0.
    EXPECT_EQ(store.Get("preferences"), stored);

    // An unrelated setter is enough to store the resolved language, because the text is written as
    // a whole.
    preferences.SetBananaSkinEnabled(true);
    EXPECT_EQ(Preferences::FromText(*store.Get("preferences")).language, LanguageId::German);
}

// Another build's language or a damaged number would make every text a miss; it goes like a 0.
TEST_F(PreferencesTest, AStoredLanguageTheTextsLackFollowsTheDeviceLikeANewPlayers) {
    for (const int stored : {9999, -1, 14 /* French: a real language, not in this table */}) {
        SCOPED_TRACE(stored);
        // Rewritten in each round, so every number is met by a fresh load. The volume beside it
        // must survive, since only the language is replaced.
        store.Set("preferences", R"({"musicVolume":0.25,"language":)" + std::to_string(stored) + "}");
        Preferences preferences = Started("de");
        EXPECT_EQ(preferences.language, LanguageId::German);
        EXPECT_FLOAT_EQ(preferences.musicVolume, 0.25f);
        // A German text shows that Localization was switched too, not just the field.
        EXPECT_EQ(Localization::Instance().Get("str_easy"), "Leicht");
    }
}

TEST_F(PreferencesTest, EverySetterSurvivesARestart) {
    {
        Preferences preferences = Started("en");
        preferences.SetRated(true);
        preferences.SetMusicVolume(0.3f);
        preferences.SetEffectsVolume(0.0f);
        preferences.SetNotificationsEnabled(false);
        preferences.SetBananaSkinEnabled(true);
        preferences.SetLanguage(LanguageId::English);
    }
    // The device now speaks German, so English below can come only from the store.
    const Preferences again = Started("de");
    EXPECT_TRUE(again.rated);
    EXPECT_FLOAT_EQ(again.musicVolume, 0.3f);
    EXPECT_FLOAT_EQ(again.effectsVolume, 0.0f);
    EXPECT_FALSE(again.notificationsEnabled);
    EXPECT_TRUE(again.bananaSkinEnabled);
    EXPECT_EQ(again.language, LanguageId::English); // the choice, not the device's German
}

TEST_F(PreferencesTest, ACorruptTextIsLoggedDeletedAndReplacedByTheDefaults) {
    // The text lacks its closing brace and so cannot be parsed at all. The second key shows
    // whether the clean-up goes beyond its own entry.
    store.Set("preferences", R"({"musicVolume":"loud")");
    store.Set("save", "kept");
    LogCapture log;
    const Preferences preferences = Started("en");
    EXPECT_TRUE(log.Contains(LogLevel::Error, R"(Invalid save string format: {"musicVolume":"loud")"));
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.9f);
    // The defaults are in the store straight after Init, without waiting for a setter.
    EXPECT_EQ(Preferences::FromText(*store.Get("preferences")).language, LanguageId::English);
    EXPECT_EQ(store.Get("save"), "kept");
}

TEST_F(PreferencesTest, InitLoadsOnlyOnce) {
    Preferences preferences = Started("en");
    // Assigning the field bypasses the setter, so the store is not written. With 0.1 in memory and
    // 0.7 stored, a second load would be visible.
    preferences.musicVolume = 0.1f; // as a later sign-in would find it
    store.Set("preferences", R"({"musicVolume":0.7})");
    preferences.Init();
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.1f);
    // The repeated Init does not apply the language again either, so listeners are not called
    // twice.
    EXPECT_EQ(languageChanges, 1);
}

TEST(SystemLanguageCodes, NameTheListsLanguages) {
    // Codes are matched as they are written: "en" is English but "EN" is unknown. An empty code
    // also gives Unknown instead of failing.
    const std::pair<const char*, LanguageId> cases[] = {
        {"en", LanguageId::English}, {"zh", LanguageId::Chinese},   {"uk", LanguageId::Ukrainian},
        {"iw", LanguageId::Hebrew},  {"nb", LanguageId::Norwegian}, {"vi", LanguageId::Vietnamese},
        {"", LanguageId::Unknown},   {"EN", LanguageId::Unknown},
    };
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(SystemLanguage::FromIsoCode(code), language) << code;
    }
}
