// What the player hears in the menu and its settings, read from the sound engine's log of posts, and
// the settings' switch for notifications, which must reach the device's scheduled notifications.

#include "MenuFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/RecordingNotificationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"
#include "game/services/Notifications.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::audio::AudioEngine;
using engine::audio::AudioLogEntry;
using engine::platform::INotificationService;
using engine::platform::RecordingNotificationService;

// Past a new player's menu tutorial, its windows closed: the first plate.
void ToFirstPlate(MenuRun& run) {
    // One tap for each of the five cards, with a pause before it so that the card is open when the
    // tap comes.
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        run.TapAt({640.0f, 360.0f});
    }
    run.Settle(1.0);
    MainMenuUIManager& menu = run.Menu();
    // The last card leaves the first level's window and the map open; the plates and the settings
    // button are used with both closed.
    menu.playLevelUI->Close();
    menu.worldMenus[0]->Close();
    run.Settle(0.6);
    ASSERT_TRUE(menu.ShowingMainScreen());
}

void OpenSettings(MenuRun& run) {
    // Needs the main screen in front, because the settings button is really tapped.
    run.Tap(run.Menu().openSettingsButton->GetGameObject());
    run.Settle(0.6);
    ASSERT_TRUE(run.Menu().settingsUI->IsOpened());
}

class MenuSoundTest : public ::testing::Test {
protected:
    // Subscribes in the run's own callback and not in the test body, so that sounds posted while
    // the menu starts are recorded too. The first test counts those right after ToMenu.
    MenuSoundTest()
        : run(device, MenuRun::Rendered, [this](MenuRun&) {
              AudioEngine::Current().Logged.Subscribe([this](const AudioLogEntry& entry) {
                  // The log holds other kinds of entries as well; the tests count posts, so the
                  // rest is skipped.
                  if (entry.kind == AudioLogEntry::Kind::Post) {
                      posts.push_back(entry.name);
                  }
              });
          }) {}

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(posts.begin(), posts.end(), event));
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the store and the list exist before the run that uses them and are still there
    // while it shuts down.
    engine::platform::MemoryKeyValueStore device;
    std::vector<std::string> posts;
    MenuRun run;
};

TEST_F(MenuSoundTest, TheMenuPlaysItsMusicAndEachPlateItsCueAndStopsWhenLeft) {
    ASSERT_TRUE(run.ToMenu());
    // Exactly one of each: the menu's music must not start twice, and the first plate gives its
    // own cue without being moved to.
    EXPECT_EQ(Count("startMainMenu"), 1);
    EXPECT_EQ(Count("menuLvlFarm"), 1);
    ToFirstPlate(run);
    MainMenuUIManager& menu = run.Menu();
    // Emptied before each step, so that the counts below belong to that step alone.
    posts.clear();

    run.Tap(menu.nextWorldButton->GetGameObject());
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 1);
    EXPECT_EQ(Count("uiArrowRight"), 1);
    EXPECT_EQ(Count("menuLvlVillage"), 1);
    // The opposite arrow must stay silent, which catches two buttons sharing one sound.
    EXPECT_EQ(Count("uiArrowLeft"), 0);
    posts.clear();
    run.Tap(menu.previousWorldButton->GetGameObject());
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 0);
    EXPECT_EQ(Count("uiArrowLeft"), 1);
    EXPECT_EQ(Count("menuLvlFarm"), 1);
    EXPECT_EQ(Count("uiArrowRight"), 0);
    // The coming-soon plate has no world music of its own.
    posts.clear();
    // Plate 2 is reached directly, without the arrow buttons.
    menu.AnimateWorldTransition(2);
    run.Settle(1.5);
    EXPECT_EQ(Count("menuLvlFarm") + Count("menuLvlVillage"), 0);
    // Moving between plates leaves the menu's music playing; it stops when the menu is left, as
    // checked below.
    EXPECT_EQ(Count("stopMainMenu"), 0);

    posts.clear();
    // Leaves the menu for a level, which has to stop the music once and not start it again.
    GlobalManager::Instance()->SceneManager()->ToWorld(1);
    run.Settle(2.0);
    ASSERT_EQ(run.Scene(), "World1");
    EXPECT_EQ(Count("stopMainMenu"), 1);
    EXPECT_EQ(Count("startMainMenu"), 0);
}

TEST_F(MenuSoundTest, SettingsSwitchesAndSlidersSoundWhenTakenAndLetGo) {
    ASSERT_TRUE(run.ToMenu());
    ToFirstPlate(run);
    OpenSettings(run);
    SettingsUIManager& settings = *run.Menu().settingsUI;
    // The rows run in order and build on each other: the second row for notifications expects
    // "uiSwitchOn" because the first has switched them off. A slider tap gives its cue twice, once
    // when taken and once when let go.
    const struct {
        engine::ui::Selectable* control;
        std::vector<std::string> heard;
    } cases[] = {
        {settings.musicVolumeSlider.Get(), {"uiMusicSlider", "uiMusicSlider"}},
        {settings.effectsVolumeSlider.Get(), {"uiEffectsSlider", "uiEffectsSlider"}},
        // On by default: the first press is heard as switching off, the second as switching on.
        {settings.notificationsToggle.Get(), {"uiSwitchOff"}},
        {settings.notificationsToggle.Get(), {"uiSwitchOn"}},
        {settings.bananaSkinToggle.Get(), {"uiSwitchOn"}},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.control, nullptr);
        posts.clear();
        run.Tap(c.control->GetGameObject());
        std::vector<std::string> cues;
        // Searching backwards from position 0 can match only at the start of the name, so
        // "uiSwitchOn" is kept and "menuLvlFarm" is left out.
        std::copy_if(posts.begin(), posts.end(), std::back_inserter(cues),
                     [](const std::string& name) { return name.rfind("ui", 0) == 0; });
        // Compares the whole list, so a missing cue, an extra one or a wrong order fails. The
        // parent's name in the message tells the rows apart.
        EXPECT_EQ(cues, c.heard) << c.control->GetGameObject().Parent()->Name();
    }
}

class MenuNotificationsTest : public ::testing::Test {
protected:
    MenuNotificationsTest() { Fresh(); }
    ~MenuNotificationsTest() override {
        // Runs after the test's own MenuRun is gone. The current service is set to null here
        // because the recorder it points to is freed right after this body.
        engine::platform::ApplicationLifecycle::Current().Reset();
        INotificationService::SetCurrent(nullptr);
        Notifications::ResetForTests();
    }
    // A new start of the application on the same device.
    void Fresh() {
        // Clears what a real restart would clear and leaves `device` alone, so the saved
        // preferences survive.
        engine::platform::ApplicationLifecycle::Current().Reset();
        Notifications::ResetForTests();
        // A new recorder starts with nothing in it, so channels and cancellations seen later
        // belong to the new start.
        notifications = std::make_unique<RecordingNotificationService>();
        INotificationService::SetCurrent(notifications.get());
    }
    void AwayAndBack(MenuRun& run, bool& scheduled) {
        auto& lifecycle = engine::platform::ApplicationLifecycle::Current();
        lifecycle.NotifyBackground();
        run.harness.RunFrames(2);
        // Read while the application is still in the background, since coming back may change what
        // is pending. The frames before it give the game time to react.
        scheduled = !notifications->Pending().empty();
        lifecycle.NotifyForeground();
        run.harness.RunFrames(2);
    }

    std::unique_ptr<RecordingNotificationService> notifications;
    engine::platform::MemoryKeyValueStore device;
};

TEST_F(MenuNotificationsTest, TheSwitchTakesBackWhatIsScheduledAndAllowsItAgainAfterARestart) {
    {
        MenuRun run(device, MenuRun::Rendered);
        ASSERT_TRUE(run.ToMenu());
        ToFirstPlate(run);
        bool scheduled = false;
        AwayAndBack(run, scheduled);
        // Shows that something is scheduled while the switch is on; without this, the later check
        // that nothing is scheduled would prove little.
        ASSERT_TRUE(scheduled);
        OpenSettings(run);
        engine::ui::Toggle& toggle = *run.Menu().settingsUI->notificationsToggle;
        ASSERT_TRUE(toggle.IsOn());
        // Remembered because there may have been cancellations before. The tap must add exactly
        // one, so 3 would become 4.
        const int cancelled = notifications->CancelCount();
        run.Tap(toggle.GetGameObject());
        EXPECT_FALSE(toggle.IsOn());
        EXPECT_FALSE(SaveManager::Preferences().notificationsEnabled);
        EXPECT_EQ(notifications->CancelCount(), cancelled + 1);
        AwayAndBack(run, scheduled);
        EXPECT_FALSE(scheduled);
        engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    }
    // Called after the block has ended, so the first run is gone before its recorder is replaced.
    Fresh();
    MenuRun again(device, MenuRun::Rendered);
    ASSERT_TRUE(again.ToMenu());
    // Switched off, the start-up leaves the device alone.
    EXPECT_TRUE(notifications->Channels().empty());
    // The tutorial was passed in the first run, so the settings can be opened at once.
    OpenSettings(again);
    engine::ui::Toggle& toggle = *again.Menu().settingsUI->notificationsToggle;
    ASSERT_FALSE(toggle.IsOn());
    again.Tap(toggle.GetGameObject());
    EXPECT_TRUE(SaveManager::Preferences().notificationsEnabled);
    // The channel missing at start-up must appear as soon as the switch is turned on, without
    // another restart.
    EXPECT_EQ(notifications->Channels().size(), 1u);
    bool scheduled = false;
    AwayAndBack(again, scheduled);
    EXPECT_TRUE(scheduled);
}

} // namespace
