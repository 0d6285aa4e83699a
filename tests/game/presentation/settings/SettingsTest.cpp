/*
 * Works the settings and rate-us windows and checks the language they show, the store they offer
 * and the addresses they ask the platform to open. ExternalPages pretends to be a given platform
 * and installer and records addresses, so results are compared as lists. The fixture's Start sets
 * that pretence before it initialises the windows, since the store offered depends on it. The last
 * two tests need no windows: they check the shipped links and the filter on addresses.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/ExternalPages.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/settings/LinksConfig.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/RedirectionWarningUI.h"
#include "game/presentation/settings/SettingsUIBuilder.h"
#include "game/presentation/settings/SettingsUIManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::core::GameObject;
using engine::platform::ExternalPages;
using engine::platform::PlatformKind;

// Holds both windows on one canvas; tests call Start themselves, once for each platform they try.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        // Fixed first, because the language test expects to start from "ENG".
        Localization::Instance().SetLanguage(LanguageId::English);
        ExternalPages::Current().record = true;
        ExternalPages::Current().ClearRecorded();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        settings = &SettingsUIBuilder::Build(canvas);
        rate = &SettingsUIBuilder::BuildRateUs(canvas);
        // Joins the two windows: the rate-us button takes the Rate(true) way, which opens no
        // warning, while Rate(false) asks the player first.
        rate->RateClicked.Subscribe([this] { settings->Rate(true); });
        harness.RunFrames(1);
    }
    ~SettingsTest() override {
        // Drops a config that a test put in place; LinksTest reads the same global links and
        // expects the shipped ones.
        LinksConfig::Use(std::nullopt);
        ExternalPages::Current().Pretend(PlatformKind::Desktop, "");
        ExternalPages::Current().ClearRecorded();
        Localization::DestroyInstance();
    }
    // The platform must be set before Init, which decides whether the rate button is shown.
    // Calling this again on the same windows is expected: the store tests do so for each case.
    void Start(PlatformKind platform, const std::string& installer) {
        ExternalPages::Current().Pretend(platform, installer);
        settings->Init();
        rate->Init(false);
        settings->Open();
        harness.RunFor(0.5);
    }
    // The store name is the first parameter of the warning's localised text. Without parameters,
    // or when the first is not a string, the result is empty.
    std::string StoreShown() {
        const Localizable& text = *settings->marketLocalizable;
        if (!text.parameters || text.parameters->empty()) {
            return "";
        }
        const auto* name = std::get_if<std::string>(&(*text.parameters)[0].Get());
        return name != nullptr ? *name : "";
    }

    engine::testing::Harness harness;
    SettingsUIManager* settings = nullptr;
    RateUsMenu* rate = nullptr;
};

TEST_F(SettingsTest, ChoosingFrenchShowsFraAndRendersTheVisibleTextsAgain) {
    Start(PlatformKind::Desktop, "");
    EXPECT_EQ(settings->languageAbbreviationText->text, "ENG");
    settings->openLanguageButton->Press();
    EXPECT_TRUE(settings->languageMenu->IsOpened());
    // The language menu and the hideable elements take turns: opening one closes the other, and
    // choosing a language swaps them back.
    EXPECT_FALSE(settings->hideableElements[0]->IsOpened());
    // Each button's string has to parse as a language name, or pressing that button could not
    // select a language.
    for (const ButtonStringPair& entry : settings->languages) {
        ASSERT_TRUE(ParseLanguageName(entry.str).has_value()) << entry.str;
    }
    const auto french = std::find_if(settings->languages.begin(), settings->languages.end(),
                                     [](const ButtonStringPair& entry) { return entry.str == "French"; });
    ASSERT_NE(french, settings->languages.end());
    french->button->Press();
    harness.RunFor(0.5);
    EXPECT_EQ(Localization::Instance().Language(), LanguageId::French);
    EXPECT_EQ(settings->languageAbbreviationText->text, "FRA");
    EXPECT_FALSE(settings->languageMenu->IsOpened());
    EXPECT_TRUE(settings->hideableElements[0]->IsOpened());
    // This title was already on screen in English, so French text here shows that visible texts
    // are refreshed without reopening the window.
    GameObject* title = settings->GetGameObject().FindChild("Common")->FindChild("Card")->FindChild("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text, "Paramètres");
}

// The abbreviation is asked for without a window and follows the current language. Japanese has no
// mark and gives an empty text, not another language's.
TEST_F(SettingsTest, AbbreviationsOfEveryLanguage) {
    const std::pair<LanguageId, const char*> cases[] = {
        {LanguageId::Chinese, "ZH"},  {LanguageId::English, "ENG"},   {LanguageId::French, "FRA"},
        {LanguageId::German, "DEU"},  {LanguageId::Italian, "ITA"},   {LanguageId::Russian, "RUS"},
        {LanguageId::Spanish, "ESP"}, {LanguageId::Ukrainian, "UKR"}, {LanguageId::Japanese, ""}};
    for (const auto& [language, mark] : cases) {
        Localization::Instance().Language(language);
        EXPECT_EQ(SettingsUIManager::GetTextAbbreviation(), mark) << LanguageName(language);
    }
}

TEST_F(SettingsTest, RatingGoesToTheStoreThatInstalledTheGame) {
    // A copy, so the other links keep their shipped values.
    LinksConfig shipped = LinksConfig::I();
    // Once the game is in the App Store, a release gives its page.
    shipped.appStorePage = "itms-apps://apps.apple.com/app/id1000000001?action=write-review";
    LinksConfig::Use(shipped);
    // Read after Use, so the expected addresses below come from the config in force.
    const LinksConfig& links = LinksConfig::I();
    struct Case {
        const char* name;
        PlatformKind platform;
        std::string installer;
        std::string warnedStore; // empty: the settings' rate button leads nowhere and is not shown
        std::string warnedUrl;
        std::vector<std::string> quickOpens; // what the rate-us window's button opens
    };
    // iOS is where the two ways part: the settings button warns and then opens the App Store page,
    // while the rate-us window opens nothing. On Android the installer decides: Google's package
    // or the game's own leads to the Play store, an empty one to no store.
    const Case cases[] = {
        {"Google Play",
         PlatformKind::Android,
         links.googlePackage,
         "Google Play",
         links.playStorePage,
         {links.playStorePage}},
        {"own package",
         PlatformKind::Android,
         links.ownPackageName,
         "Google Play",
         links.playStorePage,
         {links.playStorePage}},
        {"iOS", PlatformKind::IOS, "", "App Store", links.appStorePage, {}},
        {"side-loaded Android", PlatformKind::Android, "", "", "", {}},
        {"desktop", PlatformKind::Desktop, "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExternalPages::Current().ClearRecorded();
        Start(c.platform, c.installer);
        EXPECT_EQ(settings->rateUsButton->GetGameObject().ActiveSelf(), !c.warnedStore.empty());
        // Called directly rather than through the button, so it is also tried where the button is
        // hidden and must then do nothing.
        settings->Rate(false);
        EXPECT_EQ(settings->marketRedirectionWarning->IsOpened(), !c.warnedStore.empty());
        if (!c.warnedStore.empty()) {
            EXPECT_EQ(StoreShown(), c.warnedStore);
            EXPECT_EQ(settings->marketRedirectionWarning->URL(), c.warnedUrl);
            // Showing the warning must not open the page yet; the address may appear only after
            // the player accepts.
            EXPECT_TRUE(ExternalPages::Current().Recorded().empty());
            settings->marketRedirectionWarning->acceptButton->Press();
            EXPECT_FALSE(settings->marketRedirectionWarning->IsOpened());
            EXPECT_EQ(ExternalPages::Current().Recorded(), std::vector<std::string>{c.warnedUrl});
        }
        // Emptied so that the rate-us window's result is not mixed with the address just accepted.
        ExternalPages::Current().ClearRecorded();

        rate->Open();
        rate->rateButton->Press();
        EXPECT_EQ(ExternalPages::Current().Recorded(), c.quickOpens);
        // The window moves on to its thanks even where no page was opened.
        EXPECT_FALSE(rate->rateMenu->IsOpened());
        EXPECT_TRUE(rate->thanksMenu->IsOpened());
        rate->continueButton->Press();
        EXPECT_FALSE(rate->IsOpened());
        settings->Close();
        harness.RunFor(0.5);
    }
}

TEST_F(SettingsTest, AStoreWithoutAPageYetIsNotOffered) {
    for (const auto& [platform, installer] :
         {std::pair{PlatformKind::IOS, std::string()},
          std::pair{PlatformKind::Android, LinksConfig::I().googlePackage}}) {
        // Only the pages are emptied. The Google package stays, so the Android case still counts
        // as installed from the Play store and the missing page alone hides the button.
        LinksConfig links = LinksConfig::I();
        links.appStorePage.clear();
        links.playStorePage.clear();
        LinksConfig::Use(links);
        ExternalPages::Current().ClearRecorded();
        Start(platform, installer);
        EXPECT_FALSE(settings->rateUsButton->GetGameObject().ActiveSelf());
        // Both ways are tried, with and without the warning, and neither may open anything.
        settings->Rate(false);
        settings->Rate(true);
        EXPECT_FALSE(settings->marketRedirectionWarning->IsOpened());
        EXPECT_TRUE(ExternalPages::Current().Recorded().empty());
        settings->Close();
        harness.RunFor(0.5);
    }
}

// The shipped addresses are ones the game will open, and the Play store page is the game's own.
TEST(LinksTest, ShippedAddressesAreOpenableOrLeftEmpty) {
    const LinksConfig& links = LinksConfig::I();
    for (const std::string* url :
         {&links.playStorePage, &links.appStorePage, &links.developersPage, &links.privacyPolicyPage}) {
        // An empty address passes here, as a store page may not exist yet; the checks after the
        // loop still require the developers' and privacy pages.
        EXPECT_TRUE(url->empty() || ExternalPages::Allowed(*url)) << *url;
    }
    EXPECT_FALSE(links.developersPage.empty());
    EXPECT_FALSE(links.privacyPolicyPage.empty());
    EXPECT_EQ(links.playStorePage, "market://details?id=" + links.ownPackageName);
}

TEST(ExternalPagesTest, OnlyWebAndStoreAddressesAreOpened) {
    ExternalPages& pages = ExternalPages::Current();
    pages.record = true;
    pages.ClearRecorded();
    for (const char* url : {"https://example.org/page", "HTTP://example.org", "market://details?id=x",
                            "itms-apps://apps.apple.com/app/id1"}) {
        EXPECT_TRUE(pages.Open(url)) << url;
    }
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "", "/usr/bin/true", "steam://run/1"}) {
        EXPECT_FALSE(pages.Open(url)) << url;
    }
    // Four addresses were accepted above, so a count of four shows that the refused ones left no
    // record.
    EXPECT_EQ(pages.Recorded().size(), 4u);
    pages.ClearRecorded();
}

} // namespace
