// The profile screen of the whole game on the real account service: signed out, then signed in with
// Google through the browser flow, with the device's progress moved up to the new account.

#include "../presentation/menu/MenuFixture.h"
#include "CloudRig.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/ConnectionsUI.h"
#include "game/presentation/settings/ProfileSlideToggle.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"
#include "game/services/CloudServicesManager.h"

#include <gtest/gtest.h>

namespace {

// Runs the menu scene against a real server process and drives the profile screen as a player
// would: taps and button presses go in, and screenshots, service state and the server's stored
// tree come out. Pump is the bridge between the two sides, running frames while network replies
// arrive until a condition holds. FollowSignInPage plays the browser on its own thread, fetching
// the URL that the game recorded instead of opening. The steps depend on order: server and profile
// directory first, then the menu, sign-in, the provider switch, and finally the check of the
// upload.
const LanguageId Languages[] = {LanguageId::English, LanguageId::French, LanguageId::Russian,
                                LanguageId::Chinese};

// The development issuer's page, as a browser would follow it.
void FollowSignInPage(const std::string& url, const std::string& identity) {
    // Appending with "&" works only because the recorded URL already has a query string. The hint
    // picks the identity, so no page has to be filled in.
    const std::string target = url + "&login_hint=" + identity;
    const size_t slash = target.find('/', target.find("//") + 2);
    httplib::Client client(target.substr(0, slash));
    // httplib does not follow redirects unless told to, and the sign-in finishes only at the end
    // of the redirect chain.
    client.set_follow_location(true);
    client.Get(target.substr(slash));
}

// Frames until `done`, giving the network real time between them.
void Pump(MenuRun& run, const std::function<bool()>& done, double seconds = 20.0) {
    // Running out of time is not reported here: the loop just ends, so callers check the result
    // themselves afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        run.harness.RunFrames(1);
    }
}

TEST(ProfileScreenTest, SigningInWithGoogleFromTheProfileScreenMovesTheProgressToTheAccount) {
    servertest::ServerProcess server("profile-screen");
    server.Start();
    const std::string profile = servertest::TempDir("profile-screen-profile");
    // Set before the menu starts and cleared only after the inner block has destroyed it, so the
    // whole run uses the temporary directory.
    engine::platform::ProfileDirectory::Override(profile);
    engine::platform::MemoryKeyValueStore device;
    {
        MenuRun run(device, MenuRun::Rendered, [&](MenuRun& r) {
            r.configs.enableTestDatabase = true;
            r.configs.debugDatabaseUrl = server.Url();
            r.configs.debugSignIn.googleIssuer = server.Url() + "/dev/issuer/google";
            r.configs.debugSignIn.googleClientId = "bristle-dev-google";
        });
        ASSERT_TRUE(run.ToMenu());
        // Past the menu's own tutorial, which ends in the first level's window.
        for (int i = 0; i < 5; ++i) {
            run.Settle(0.7);
            run.TapAt({640.0f, 360.0f});
        }
        run.Settle(1.0);
        run.Menu().playLevelUI->CloseInstantly();
        run.Menu().worldMenus[0]->CloseInstantly();
        run.Settle(0.5);
        SettingsUIManager& settings = *run.Menu().settingsUI;
        ProfileUI& profileUI = *settings.profileUI;

        settings.OpenInstantly();
        profileUI.OpenInstantly();
        run.Settle(0.6);
        ASSERT_TRUE(profileUI.notLoggedDialog->IsOpened());
        for (LanguageId language : Languages) {
            Localization::Instance().SetLanguage(language);
            run.Settle(0.3);
            run.Screenshot("profile_signedout_" + LanguageName(language) + ".png");
        }
        Localization::Instance().SetLanguage(LanguageId::English);
        profileUI.notLoggedDialog->yesButton->Press();
        run.Settle(0.6);

        // Emptied first so that the count of exactly one below covers only the page opened by this
        // toggle.
        engine::platform::ExternalPages::Current().ClearRecorded();
        engine::ui::Toggle& google =
            *profileUI.connectionsTab->googleToggle->GetComponent<engine::ui::Toggle>();
        google.SetIsOn(true);
        Pump(run, [] { return !engine::platform::ExternalPages::Current().Recorded().empty(); });
        ASSERT_EQ(engine::platform::ExternalPages::Current().Recorded().size(), 1u);
        // The request blocks until its redirects end, while this thread must keep running frames
        // for the game to take its part in the flow.
        std::thread browser(FollowSignInPage, engine::platform::ExternalPages::Current().Recorded()[0],
                            "rosie");
        AccountAuth& auth = *CloudServicesManager::I()->Auth();
        // The save provider changing to a cloud one marks the end of the switch, which comes later
        // than the sign-in itself.
        Pump(run, [] { return dynamic_cast<ICloudSaveProvider*>(SaveManager::I()->Provider()) != nullptr; });
        // Joined before the next assertion, because a failed ASSERT returns from the test and
        // destroying a joinable thread ends the process.
        browser.join();
        ASSERT_TRUE(auth.SignedIn());
        run.Settle(2.0);
        EXPECT_TRUE(auth.GoogleLinked());
        EXPECT_EQ(auth.CurrentUser()->displayName, "Rosie");
        // No cloud save yet: the device's progress became the account's and the scene stayed.
        EXPECT_EQ(run.Scene(), "MainMenu");
        EXPECT_NE(dynamic_cast<ICloudSaveProvider*>(SaveManager::I()->Provider()), nullptr);

        profileUI.connectionsTab->CloseInstantly();
        profileUI.OpenInstantly();
        run.Settle(0.6);
        for (LanguageId language : Languages) {
            Localization::Instance().SetLanguage(language);
            run.Settle(0.3);
            run.Screenshot("profile_signedin_" + LanguageName(language) + ".png");
        }
        Localization::Instance().SetLanguage(LanguageId::English);

        const std::string uid = auth.CurrentUser()->userId;
        auto access = CloudServicesManager::I()->Client()->AccessToken(uid);
        Pump(run, [&] { return access.IsCompleted(); });
        const auto database = CloudServicesManager::I()->Database();
        // Progress is uploaded in the background, so the server's tree is read only once no write
        // is pending.
        Pump(run, [&] { return database->PendingWrites() == 0; });
        const nlohmann::json node = server.Tree("userSaves/" + uid, access.Result());
        EXPECT_TRUE(node["tutorials"].value("tutorialLevelPassed", false)) << node.dump();
    }
    engine::platform::ProfileDirectory::ClearOverride();
    servertest::RemoveTree(profile);
}

} // namespace
