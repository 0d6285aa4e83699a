/*
 * Drives the profile window of the settings as a player would and checks which requests reach a
 * scripted account service. A test first writes who is signed in into the fake, then opens the
 * windows, flips switches or presses dialog buttons. It then compares the fake's call log, the
 * windows' open states and the collected toast texts. The fake is shared by the fixture and the
 * cloud services manager, so a change made between two steps is seen by the code under test. The
 * play time test at the end needs none of this.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/InternetReachability.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/settings/ConnectionsUI.h"
#include "game/presentation/settings/ProfileMainUI.h"
#include "game/presentation/settings/ProfileSlideToggle.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/SettingsUIBuilder.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/services/CloudServicesManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::core::GameObject;

// The account service as a script: who is signed in with what, and how the next request answers.
class FakeAuthService final : public IAuthService {
public:
    // Empty while nobody is signed in.
    std::optional<AuthUser> user;
    bool appleSupported = true;
    // Empty: the request succeeds; otherwise it fails with this message.
    std::string nextError;
    // Requests in order of arrival, noted before the outcome is decided, so a failed one is listed
    // too; queries leave no entry.
    std::vector<std::string> calls;

    std::optional<AuthUser> CurrentUser() const override { return user; }
    // Takes no callback and ignores nextError, so a sign-out cannot be made to fail here.
    void SignOut() override {
        calls.push_back("signOut");
        user.reset();
    }
    // Serves both signing in and linking: with a user present the provider joins that account,
    // without one a new account is made first. The callbacks run before this returns, and a
    // failure leaves the user untouched.
    void SignIn(const std::string& provider, Callback callback, ErrorCallback onError) override {
        calls.push_back("signIn " + provider);
        // The message is not used up by a failure: requests go on failing until the test clears
        // it.
        if (!nextError.empty()) {
            onError(nextError);
            return;
        }
        if (!user) {
            user = AuthUser{"u1", "Rosie", {"bristle"}};
        }
        user->providerIds.push_back(provider);
        callback();
    }
    // A user must be set before an unlink that is to succeed, as the provider list is reached
    // through the optional.
    void Unlink(const std::string& provider, Callback callback, ErrorCallback onError) override {
        calls.push_back("unlink " + provider);
        if (!nextError.empty()) {
            onError(nextError);
            return;
        }
        std::erase(user->providerIds, provider);
        callback();
    }
    bool AppleSupported() const override { return appleSupported; }
};

// Builds the settings windows on a bare canvas, with the fake service and a toast manager of its
// own, and leaves them initialised but not opened.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        // Forced, so that results do not depend on the network of the machine running the tests.
        engine::platform::InternetReachability::Current().ForceReachable(true);
        GameObject& services = GameObject::Create("Services");
        cloud = &services.AddComponent<CloudServicesManager>();
        // Handed over before Init, so that start-up already meets the fake.
        cloud->UseService(service);
        cloud->Init().Forget();
        toasts = &GameObject::Create("Toasts").AddComponent<ToastManager>();
        toasts->Init(false);
        // Keeps the text of each toast shown, in order, so tests can compare whole lists.
        toasts->NotificationShown.Subscribe([this](const Toast& toast) { shown.push_back(toast.text); });
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        settings = &SettingsUIBuilder::Build(canvas);
        settings->profileUI->toastManager = toasts;
        harness.RunFrames(1);
        settings->Init();
    }
    ~ProfileTest() override {
        // Lifts the forced answer, which one test leaves at "no internet", so it does not carry
        // over to later tests.
        engine::platform::InternetReachability::Current().ForceReachable(std::nullopt);
        Localization::DestroyInstance();
    }

    // Writes straight into the fake, so the call log stays empty. "bristle" goes in front, as in
    // an account made by SignIn: {google.com} is stored as {bristle, google.com}.
    void SignedInWith(std::vector<std::string> providers) {
        providers.insert(providers.begin(), "bristle");
        service->user = AuthUser{"u1", "Rosie", providers};
    }
    ProfileUI& Profile() { return *settings->profileUI; }
    ProfileSlideToggle& Google() { return *Profile().connectionsTab->googleToggle; }
    ProfileSlideToggle& Apple() { return *Profile().connectionsTab->appleToggle; }
    // A tap on a switch, as the player makes it.
    void Tap(ProfileSlideToggle& toggle) {
        // Flips the underlying toggle, not the slide switch, so the switch reacts through its own
        // handling; the second that follows lets it settle, or slide back after a refusal.
        engine::ui::Toggle& own = *toggle.GetComponent<engine::ui::Toggle>();
        own.SetIsOn(!own.IsOn());
        harness.RunFor(1.0);
    }
    void OpenProfile() {
        settings->Open();
        Profile().Open();
        harness.RunFor(0.5);
    }

    // Declared first, so it is built before the constructor body creates objects and destroyed
    // after the other members.
    engine::testing::Harness harness;
    std::shared_ptr<FakeAuthService> service = std::make_shared<FakeAuthService>();
    CloudServicesManager* cloud = nullptr;
    ToastManager* toasts = nullptr;
    SettingsUIManager* settings = nullptr;
    std::vector<std::string> shown;
};

TEST_F(ProfileTest, NobodySignedInOpensTheNotLoggedDialogAndYesLeadsToTheConnections) {
    OpenProfile();
    EXPECT_TRUE(Profile().notLoggedDialog->IsOpened());
    EXPECT_FALSE(Profile().mainTopUI->IsOpened());
    Profile().notLoggedDialog->yesButton->Press();
    harness.RunFor(0.5);
    EXPECT_FALSE(Profile().notLoggedDialog->IsOpened());
    EXPECT_TRUE(Profile().logInTopUI->IsOpened());
    EXPECT_TRUE(Profile().connectionsTab->IsOpened());
    // On the way in from the dialog the connections tab offers no exit button.
    EXPECT_FALSE(Profile().connectionsTab->exitButton->GetGameObject().ActiveSelf());

    // Opened again by hand to try the other answer: "No" closes the whole profile window, within
    // the press itself.
    Profile().notLoggedDialog->Open();
    Profile().notLoggedDialog->noButton->Press();
    EXPECT_FALSE(Profile().IsOpened());
}

// The "bristle" entry does not count as another link: with bristle and google.com stored,
// switching Google off signs the player out. With apple.com stored as well and usable, it only
// unlinks google.com.
TEST_F(ProfileTest, SwitchingAProviderOffUnlinksItOnlyWhileAnotherLinkIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> linked;
        bool appleSupported;
        bool google; // the switch tapped
        const char* expected;
    };
    const Case cases[] = {
        {"Google, the only link", {AccountAuth::GoogleProviderId}, true, true, "signOut"},
        {"Google beside Apple",
         {AccountAuth::GoogleProviderId, AccountAuth::AppleProviderId},
         true,
         true,
         "unlink google.com"},
        // Apple links that this device cannot use do not count for Google...
        {"Google beside Apple, no Apple here",
         {AccountAuth::GoogleProviderId, AccountAuth::AppleProviderId},
         false,
         true,
         "signOut"},
        // ...but they do for Apple itself.
        {"Apple beside Google, no Apple here",
         {AccountAuth::GoogleProviderId, AccountAuth::AppleProviderId},
         false,
         false,
         "unlink apple.com"},
        {"Apple, the only link", {AccountAuth::AppleProviderId}, true, false, "signOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one service and one set of windows, so the log, Apple support and the
        // user are set afresh before the profile opens.
        service->calls.clear();
        service->appleSupported = c.appleSupported;
        SignedInWith(c.linked);
        OpenProfile();
        Profile().connectionsTab->Init(true);
        ProfileSlideToggle& toggle = c.google ? Google() : Apple();
        // Were the switch off here, the tap would ask for a link instead of removing one.
        ASSERT_TRUE(toggle.IsOn());
        Tap(toggle);
        // Exactly one request: an unlink must not be followed by a sign-out, nor the reverse.
        ASSERT_EQ(service->calls.size(), 1u);
        EXPECT_EQ(service->calls[0], c.expected);
        if (std::string(c.expected).starts_with("unlink")) {
            EXPECT_FALSE(toggle.IsOn());
        }
        Profile().Close();
        settings->Close();
        harness.RunFor(0.5);
    }
}

// Linking goes through the same SignIn request as a first sign-in, so the log alone cannot tell
// them apart; the two event counters do.
TEST_F(ProfileTest, SwitchingAProviderOnLinksItToTheSignedInAccount) {
    SignedInWith({AccountAuth::GoogleProviderId});
    int links = 0;
    int signIns = 0;
    cloud->Auth()->OnLink.Subscribe([&] { ++links; });
    cloud->Auth()->OnSignIn.Subscribe([&] { ++signIns; });
    OpenProfile();
    ASSERT_FALSE(Apple().IsOn());
    Tap(Apple());
    EXPECT_EQ(service->calls, std::vector<std::string>{"signIn apple.com"});
    EXPECT_TRUE(Apple().IsOn());
    EXPECT_TRUE(Profile().profileTab->appleIcon->ActiveSelf());
    EXPECT_EQ(links, 1);
    EXPECT_EQ(signIns, 0);
}

// The word "associated" anywhere in the message, in upper or lower case, selects the dialog; other
// messages are shown to the player word for word.
TEST_F(ProfileTest, AnAssociatedErrorInAnyCaseOpensTheAccountLinkedDialogAndOthersBecomeToasts) {
    const std::pair<const char*, bool> errors[] = {
        {"This credential is already associated with a different user account.", true},
        {"ASSOCIATED elsewhere", true},
        {"Associated", true},
        {"Unexpected error", false},
    };
    for (const auto& [message, dialog] : errors) {
        SCOPED_TRACE(message);
        shown.clear();
        SignedInWith({AccountAuth::GoogleProviderId});
        OpenProfile();
        // Set only once the profile is open, so that the tap's request is the one that fails.
        service->nextError = message;
        Tap(Apple());
        // Long enough for a toast to appear, which also gives weight to the check that none came
        // with the dialog.
        harness.RunFor(3.0);
        // The refused link must leave the switch off again, although the tap had turned it on.
        EXPECT_FALSE(Apple().IsOn());
        EXPECT_EQ(Profile().accountLinkedDialog->IsOpened(), dialog);
        if (dialog) {
            EXPECT_TRUE(shown.empty());
            // The dialog takes the place of the connections tab, and "No" has to bring back both
            // the tab and the top bar.
            EXPECT_FALSE(Profile().connectionsTab->IsOpened());
            Profile().accountLinkedDialog->noButton->Press();
            EXPECT_TRUE(Profile().connectionsTab->IsOpened());
            EXPECT_TRUE(Profile().mainTopUI->IsOpened());
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{message});
        }
        service->nextError.clear();
        Profile().Close();
        settings->Close();
        harness.RunFor(0.5);
    }
}

TEST_F(ProfileTest, WithoutInternetNothingChangesAndTheConnectionToastShows) {
    SignedInWith({AccountAuth::GoogleProviderId, AccountAuth::AppleProviderId});
    OpenProfile();
    // Cut only after opening, so the windows start from a normal signed-in state.
    engine::platform::InternetReachability::Current().ForceReachable(false);
    Tap(Google());
    Profile().logOutDialog->Open();
    Profile().logOutDialog->yesButton->Press();
    harness.RunFor(6.0);
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(Google().IsOn());
    EXPECT_TRUE(cloud->Auth()->SignedIn());
    // One toast for each of the two attempts, the switch and the log-out; the six seconds above
    // leave time for both.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "str_toast_check_connection");
}

TEST_F(ProfileTest, TheProfileTabShowsTheAccountAndTheLogOutDialogComesBackToIt) {
    SignedInWith({AccountAuth::GoogleProviderId, AccountAuth::EmailProviderId});
    OpenProfile();
    ProfileMainUI& tab = *Profile().profileTab;
    EXPECT_TRUE(tab.IsOpened());
    EXPECT_EQ(tab.usernameText->text, "Rosie");
    EXPECT_TRUE(tab.googleIcon->ActiveSelf());
    EXPECT_FALSE(tab.appleIcon->ActiveSelf());
    EXPECT_TRUE(tab.emailIcon->ActiveSelf());
    Profile().logOutDialog->Open();
    EXPECT_FALSE(tab.IsOpened());
    EXPECT_FALSE(Profile().mainTopUI->IsOpened());
    Profile().logOutDialog->noButton->Press();
    EXPECT_TRUE(tab.IsOpened());
    EXPECT_TRUE(Profile().mainTopUI->IsOpened());
    Profile().logOutDialog->Open();
    Profile().logOutDialog->yesButton->Press();
    // Checked with no frame run after the press, so the request must leave at once. Comparing the
    // whole log also shows that the earlier "No" sent nothing.
    EXPECT_EQ(service->calls, std::vector<std::string>{"signOut"});
}

// Seconds are cut, not rounded: 3599 s gives 59 m. 5400 s gives 1 h 30 m, and 30 hours drop the
// minutes. Exactly 24 hours still show both parts, so the hours-only form starts above a day, and
// zero gives "0 m" rather than an empty text.
TEST(PlayTimeFormatTest, MinutesUnderAnHourHoursOverADayElseBoth) {
    const std::pair<float, const char*> cases[] = {
        {59.0f * 60.0f + 59.0f, "59 <size=52>m</size>"},
        {90.0f * 60.0f, "1 <size=52>h</size> 30 <size=52>m</size>"},
        {30.0f * 3600.0f, "30 <size=52>h</size>"},
        {0.0f, "0 <size=52>m</size>"},
        {24.0f * 3600.0f, "24 <size=52>h</size> 0 <size=52>m</size>"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ProfileMainUI::PlayTimeFormat(seconds), text) << seconds;
    }
}

} // namespace
