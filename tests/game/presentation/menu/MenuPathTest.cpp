// A new player's way through the menu, with the mouse alone, with the keyboard alone and with a pad
// alone: the menu tutorial, a level of world 1, the way back with the stars filling the bars, the
// settings kept after a restart, and world 2 opening after world 1's last level.

#include "MenuFixture.h"
#include "engine/core/Connection.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/presentation/common/CurvedSliderUI.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TutorialWindow.h"
#include "game/presentation/ingame/InGameUIManager.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/menu/PlayLevelUIController.h"
#include "game/presentation/menu/WorldPlateController.h"
#include "game/presentation/menu/WorldUIManager.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::input::KeyCode;

// A null window counts as closed, so a check on a window that was never set fails as an
// expectation instead of crashing the test.
bool Open(const MenuWindow* window) {
    return window != nullptr && window->IsOpened();
}

// Looked up again on each call, so no test keeps a reference to the manager across a second run.
CommonManagers::SceneManager& Scenes() {
    return *GlobalManager::Instance()->SceneManager();
}

// What the level flow leaves behind when level `level` (1-based) of world 1 is passed with `stars`.
void PassWorld1Level(int level, int stars) {
    // The save counts worlds and levels from 0 while `level` counts from 1, so level 1 with 2
    // stars is written to world 0, index 0.
    SaveManager& save = *SaveManager::I();
    save.SetNormalLevelStars(0, level - 1, stars);
    // The next level's index from 0 equals this level's number from 1: passing level 1 opens index
    // 1, which is level 2. The size check stops at the last level, since with 10 levels 10 < 10 is
    // false and nothing past the end is opened.
    if (static_cast<size_t>(level) <
        GlobalManager::Instance()->commonConfigs.worldConfigs[0].levelConfigs.size()) {
        save.SetNormalLevelAvailable(0, level, true);
    }
    // Stars add up over several calls, but openedLevelStart keeps what the first call set while it
    // was 0. Passing levels 1, 2 and 3 in a row with one star each leaves 3 stars and
    // openedLevelStart at 2.
    Scenes().normalStarsReceived += stars;
    if (Scenes().openedLevelStart == 0) {
        Scenes().openedLevelStart = level + 1;
    }
}

// The tutorial's five cards, each opening after the one before and each closed by a tap.
void TapThroughTheTutorial(MenuRun& run) {
    MainMenuUIManager& menu = run.Menu();
    // Guards the indexing in the loop below. A failed ASSERT in a helper leaves the helper alone,
    // and the calling test goes on with its next line.
    ASSERT_EQ(menu.tutorials.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        run.Settle(0.7);
        for (size_t j = 0; j < 5; ++j) {
            // Looks at all five cards at each step, not just the expected one, so a card that
            // stays open or opens too early is caught as well. At step 2, card 2 must be open and
            // cards 0, 1, 3 and 4 closed.
            EXPECT_EQ(Open(menu.tutorials[j].Get()), i == j) << "card " << j << " at step " << i;
        }
        run.TapAt({640.0f, 360.0f});
    }
    // Gives the last card time to close and the windows behind it time to open before the caller
    // looks at them.
    run.Settle(1.0);
}

TEST(MenuPathTest, ANewPlayerWithTheMouseAlone) {
    // Declared outside the inner block so that it outlives the first run: the second run starts on
    // the same store and finds what the first one saved.
    engine::platform::MemoryKeyValueStore device;
    {
        MenuRun run(device, MenuRun::Rendered);
        ASSERT_TRUE(run.ToMenu());
        // The tutorial is up on a first start, so the plain main screen must not be reported yet.
        // The second run at the end expects the opposite.
        EXPECT_FALSE(run.Menu().ShowingMainScreen());
        TapThroughTheTutorial(run);
        MainMenuUIManager& menu = run.Menu();
        // The tutorial's last card leaves the first level's window open, ready to play.
        ASSERT_TRUE(Open(menu.playLevelUI.Get()));
        EXPECT_TRUE(Open(menu.playLevelUI->content.Get()));
        EXPECT_TRUE(Open(menu.worldMenus[0].Get()));
        EXPECT_EQ(Scenes().loadedLevel, 1);
        run.Tap(menu.playLevelUI->playNormalButton->GetGameObject());
        run.Settle(2.0);
        ASSERT_EQ(run.Scene(), "World1");

        // Back through the pause menu's way out after two stars on level 1.
        PassWorld1Level(1, 2);
        // Has to be set before the menu loads, which uses it once: the value 1 gives the scroll
        // position 1/9 checked below, and afterwards it is empty again.
        Scenes().worldScrollToLevel = 1;
        Scenes().ToMainMenu(1);
        ASSERT_TRUE(run.WaitForMenu());
        // Taken from run.Menu() anew, because the `menu` reference above belongs to the menu that
        // was left for World1.
        WorldUIManager& map = *run.Menu().worldMenus[0];
        EXPECT_TRUE(map.IsOpened());
        // Two stars out of 30 fill about 0.067 of the bar.
        const float full = 2.0f / 30.0f;
        // Checked before any time passes: the bar must still be short of its end value, which
        // shows that it fills gradually. A second later it has to stand exactly at 2/30. The other
        // bar got no stars and stays at 0.
        EXPECT_LT(map.normalProgressBar->SliderValue(), full);
        EXPECT_FLOAT_EQ(map.challangeProgressBar->SliderValue(), 0.0f);
        run.Settle(1.0);
        EXPECT_FLOAT_EQ(map.normalProgressBar->SliderValue(), full);
        EXPECT_NEAR(map.ScrollPosition(), 1.0f / 9.0f, 1e-4f);
        // The menu has to use these up once it has shown them, or the same stars would be
        // celebrated again at its next opening.
        EXPECT_EQ(Scenes().normalStarsReceived, 0);
        EXPECT_EQ(Scenes().openedLevelStart, 0);
        EXPECT_FALSE(Scenes().worldScrollToLevel.has_value());

        // Settings: French, and the music at about a third.
        MainMenuUIManager& back = run.Menu();
        // The map covers the main screen, so it is closed before the settings button is tapped.
        run.Tap(map.closeButton->GetGameObject());
        run.Settle(0.5);
        run.Tap(back.openSettingsButton->GetGameObject());
        run.Settle(0.5);
        SettingsUIManager& settings = *back.settingsUI;
        ASSERT_TRUE(settings.IsOpened());
        run.Tap(settings.openLanguageButton->GetGameObject());
        run.Settle(0.5);
        // Finds the button by its language name, not by its place in the list. With no entry named
        // French nothing would be tapped, and the language check below would fail.
        for (const ButtonStringPair& entry : settings.languages) {
            if (entry.str == "French") {
                run.Tap(entry.button->GetGameObject());
            }
        }
        run.Settle(0.5);
        EXPECT_EQ(Localization::Instance().Language(), LanguageId::French);
        EXPECT_EQ(settings.languageAbbreviationText->text, "FRA");
        // Corners 0 and 2 are diagonal opposites, so they give the slider's full width and its
        // middle height. A slider from x 400 to 600, for example, is tapped at 400 + 200 * 0.3 =
        // 460.
        const auto corners =
            engine::ui::RectTransform::Of(settings.musicVolumeSlider->GetGameObject()).ScreenCorners();
        run.TapAt(
            {corners[0].x + (corners[2].x - corners[0].x) * 0.3f, (corners[0].y + corners[2].y) / 2.0f});
        EXPECT_NEAR(AudioManager::I()->MusicVolume(), 0.3f, 0.02f);
        run.Tap(settings.closeSettingsButton->GetGameObject());
        run.Settle(0.5);
        EXPECT_TRUE(back.ShowingMainScreen());
        // Announces the quit while the run still exists, since the next run must find the settings
        // in the store.
        engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    }
    // A second start on the same device: language, music volume and the finished tutorial must all
    // come from what was stored.
    MenuRun again(device);
    ASSERT_TRUE(again.ToMenu());
    EXPECT_EQ(Localization::Instance().Language(), LanguageId::French);
    EXPECT_NEAR(AudioManager::I()->MusicVolume(), 0.3f, 0.02f);
    // The first run never touched this slider, so the value must still be its usual 0.9 and not
    // follow the music volume.
    EXPECT_NEAR(AudioManager::I()->EffectsVolume(), 0.9f, 1e-5f);
    // Passed once, the tutorial does not come back.
    EXPECT_TRUE(again.Menu().ShowingMainScreen());
}

TEST(MenuPathTest, TheKeyboardAloneReachesALevelTheSettingsAndTheNextPlate) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device);
    ASSERT_TRUE(run.ToMenu());
    // Five presses for five cards, with a pause before each so that the next card has opened. The
    // cards are not checked one by one here; the level window being open afterwards shows that all
    // of them are gone.
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        run.Key(KeyCode::Space);
    }
    run.Settle(1.0);
    ASSERT_TRUE(Open(run.Menu().playLevelUI.Get()));
    // No arrow key comes first, so the window must open with its play button already chosen.
    run.Key(KeyCode::Return);
    run.Settle(2.0);
    ASSERT_EQ(run.Scene(), "World1");

    // Opens level 2 in the save, without which the step to the right on the map would have no open
    // level to go to.
    PassWorld1Level(1, 3);
    Scenes().ToMainMenu(1);
    ASSERT_TRUE(run.WaitForMenu());
    MainMenuUIManager& menu = run.Menu();
    WorldUIManager& map = *menu.worldMenus[0];
    ASSERT_TRUE(map.IsOpened());
    // Level 2 is open now: Right moves there and Enter opens its window; Escape closes both.
    run.Key(KeyCode::RightArrow);
    run.Key(KeyCode::Return);
    run.Settle(0.5);
    ASSERT_TRUE(Open(menu.playLevelUI.Get()));
    EXPECT_EQ(Scenes().loadedLevel, 2);
    // One press closes one window, the topmost: first the level's window and, with the next press,
    // the map under it.
    run.Key(KeyCode::Escape);
    run.Settle(0.5);
    EXPECT_FALSE(Open(menu.playLevelUI.Get()));
    run.Key(KeyCode::Escape);
    run.Settle(0.5);
    EXPECT_FALSE(map.IsOpened());
    ASSERT_TRUE(menu.ShowingMainScreen());

    // With nothing left to close, the same key opens the settings from the main screen.
    run.Key(KeyCode::Escape);
    run.Settle(0.5);
    SettingsUIManager& settings = *menu.settingsUI;
    ASSERT_TRUE(settings.IsOpened());
    // The arrows work on the music slider at once, with no move to it first, so it has to be the
    // control chosen when the settings open.
    for (int i = 0; i < 3; ++i) {
        run.Key(KeyCode::LeftArrow);
    }
    EXPECT_NEAR(AudioManager::I()->MusicVolume(), 0.6f, 1e-4f);
    // Four steps down lead from the music slider to the language button, which Return then
    // presses. Another control placed between them would change this count.
    for (int i = 0; i < 4; ++i) {
        run.Key(KeyCode::DownArrow);
    }
    run.Key(KeyCode::Return);
    run.Settle(0.5);
    ASSERT_TRUE(Open(settings.languageMenu.Get()));
    run.Key(KeyCode::RightArrow); // English, French, ...
    run.Key(KeyCode::Return);
    run.Settle(0.5);
    EXPECT_EQ(Localization::Instance().Language(), LanguageId::French);
    EXPECT_FALSE(Open(settings.languageMenu.Get()));
    // Choosing a language has already closed its menu, so a single Escape is enough to leave the
    // settings.
    run.Key(KeyCode::Escape);
    run.Settle(0.5);
    EXPECT_FALSE(settings.IsOpened());

    // On the main screen the arrows move between world plates. The longer wait lets the move
    // finish before currentWorld is read.
    run.Key(KeyCode::RightArrow);
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 1);
    run.Key(KeyCode::LeftArrow);
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 0);
    // Back on the first plate, Return acts as its play button and opens the world map.
    run.Key(KeyCode::Return);
    run.Settle(0.5);
    EXPECT_TRUE(map.IsOpened());
}

// One way to play without a pointer: a button that presses, and a way to steer.
struct Hands {
    // Called several times in a row, for the cards and the play button, so every call has to count
    // as a new press.
    std::function<void()> confirm;
    // Holds a direction for that many frames and lets go.
    std::function<void(int x, int y, int frames)> steer;
    // Holds "right" until let go by the end of the run.
    std::function<void()> holdRight;
};

// From the start of the game to a passed level: the menu tutorial's cards, the first level's window,
// its first-level card, and the level walked up the first column, along the top row, down the last
// column and out.
void PassTheFirstLevelFromTheStart(MenuRun& run, const Hands& hands) {
    // Failures here end this helper only, which is enough because the tests that call it do
    // nothing afterwards.
    ASSERT_TRUE(run.ToMenu());
    for (int i = 0; i < 5; ++i) {
        run.Settle(0.7);
        hands.confirm();
    }
    run.Settle(1.0);
    ASSERT_TRUE(Open(run.Menu().playLevelUI.Get()));
    hands.confirm();
    // The level's manager is null until its scene is up, so the condition tests for that before
    // asking whether the level has started. It gives up after 10 seconds.
    ASSERT_TRUE(run.harness.RunUntil(
        [] { return InGameManager::Instance() != nullptr && InGameManager::Instance()->Started(); }, 10.0));
    EXPECT_EQ(run.Scene(), "World1");
    InGameManager& flow = *InGameManager::Instance();
    bool passed = false;
    // The handler writes to the local `passed`. The connection is declared after it and so is
    // destroyed first, which means the handler is never left with a dangling reference.
    // Subscribing before any steering makes sure the event is not missed.
    engine::core::ScopedConnection heard = flow.PassedLevel.Subscribe([&passed](int) { passed = true; });
    run.Settle(0.7);
    const MenuWindow* card = flow.uiManager->firstLevelTutorial.Get();
    // The first-level card has to be seen open and then closed before steering starts, as the walk
    // is meant for a level without a card in front of it.
    ASSERT_TRUE(Open(card));
    hands.confirm();
    run.Settle(0.5);
    ASSERT_FALSE(Open(card));

    // The legs follow one another in the order of the path: up for 100 frames, right for 160, down
    // for 60. They are measured in frames and not in distance, so a change of walking speed or of
    // the level's layout means new numbers.
    hands.steer(0, 1, 100);
    hands.steer(1, 0, 160);
    hands.steer(0, -1, 60);
    // The last leg has no fixed length: the direction stays held while the wait below runs, until
    // the level reports that it is passed.
    hands.holdRight();
    EXPECT_TRUE(run.harness.RunUntil([&passed] { return passed; }, 10.0));
}

TEST(MenuPathTest, ThePadAloneReachesTheFirstLevelAndPassesIt) {
    using engine::input::GamepadAxis;
    using engine::input::GamepadButton;
    engine::platform::MemoryKeyValueStore device;
    // The run's callback connects the virtual pads to the harness, and the pad itself is attached
    // once the run exists.
    MenuRun run(device, {}, [](MenuRun& r) { r.harness.ConnectVirtualPads(); });
    engine::input::VirtualGamepad pad;
    pad.Attach();
    PassTheFirstLevelFromTheStart(run, {.confirm =
                                            [&] {
                                                // Two frames down and two frames up, so the game
                                                // sees both the press and the release. Without the
                                                // release, the next call would set a button that is
                                                // already down and nothing new would be pressed.
                                                pad.SetButton(GamepadButton::A, true);
                                                run.harness.RunFrames(2);
                                                pad.SetButton(GamepadButton::A, false);
                                                run.harness.RunFrames(2);
                                            },
                                        .steer =
                                            [&](int x, int y, int frames) {
                                                // Both axes are set before any frame runs and both
                                                // return to 0 afterwards, or the rest of one leg
                                                // would bend the next.
                                                pad.SetAxis(GamepadAxis::LeftX, static_cast<float>(x));
                                                pad.SetAxis(GamepadAxis::LeftY, static_cast<float>(y));
                                                run.harness.RunFrames(frames);
                                                pad.SetAxis(GamepadAxis::LeftX, 0.0f);
                                                pad.SetAxis(GamepadAxis::LeftY, 0.0f);
                                            },
                                        .holdRight = [&] { pad.SetButton(GamepadButton::DPadRight, true); }});
}

TEST(MenuPathTest, TheKeyboardAloneReachesTheFirstLevelAndPassesIt) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device);
    PassTheFirstLevelFromTheStart(run,
                                  {.confirm = [&] { run.Key(KeyCode::Return); },
                                   .steer =
                                       [&](int x, int y, int frames) {
                                           // Picks a single key, with x looked at before y: (0, 1)
                                           // gives Up, (1, 0) gives Right and (0, -1) falls
                                           // through to Down. Diagonals are not needed, as every
                                           // leg runs along one axis.
                                           const KeyCode key = x > 0   ? KeyCode::RightArrow
                                                               : x < 0 ? KeyCode::LeftArrow
                                                               : y > 0 ? KeyCode::UpArrow
                                                                       : KeyCode::DownArrow;
                                           // The key stays down through all the frames of the leg
                                           // and is released before the next one, so two
                                           // directions are never held together.
                                           run.harness.Script().PressKey(key);
                                           run.harness.RunFrames(frames);
                                           run.harness.Script().ReleaseKey(key);
                                       },
                                   .holdRight = [&] { run.harness.Script().PressKey(KeyCode::RightArrow); }});
}

TEST(MenuPathTest, WorldOneLastLevelUnlocksWorldTwoWithTheAnimation) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device);
    ASSERT_TRUE(run.ToMenu());
    TapThroughTheTutorial(run);
    MainMenuUIManager& first = run.Menu();
    // The starting state, against which the unlock below is measured: world 2's plate and the one
    // after it are both locked.
    EXPECT_TRUE(first.PlateLocked(1));
    EXPECT_TRUE(first.worldPlates[1]->Locked());
    EXPECT_TRUE(first.PlateLocked(2));

    // Counts the levels from the configuration, so the last level is reached whatever their
    // number. One star each is enough to pass.
    const int levels = static_cast<int>(run.configs.worldConfigs[0].levelConfigs.size());
    for (int level = 1; level <= levels; ++level) {
        PassWorld1Level(level, 1);
    }
    // PassWorld1Level stops at the end of world 1, so the first level of world 2 (world 1, level 0
    // when counted from 0) is opened here.
    SaveManager::I()->SetNormalLevelAvailable(1, 0, true);
    ASSERT_TRUE(run.BackToMenu([] { Scenes().ToMainMenuWithTransition(); }));
    MainMenuUIManager& menu = run.Menu();
    int locksGone = 0;
    // Counted, not just noted, so that a lock animation playing twice would show as 2.
    menu.LockDisappeared.Subscribe([&] { ++locksGone; });
    // The request for the transition must be cleared as soon as the menu has taken it, or the
    // animation would play again on a later return.
    EXPECT_FALSE(Scenes().worldTransition);
    run.Settle(5.0);
    EXPECT_EQ(locksGone, 1);
    // The menu ends on world 2's plate by itself; no swipe or button moved it there.
    EXPECT_EQ(menu.currentWorld, 1);
    EXPECT_FALSE(menu.worldPlates[1]->Locked());
    EXPECT_TRUE(menu.worldPlates[2]->Locked());
    EXPECT_TRUE(Open(menu.playButtonObject.Get()));
    EXPECT_TRUE(Open(menu.topUI.Get()));
    // Not rated yet: the rate-us window follows.
    EXPECT_TRUE(Open(menu.rateUsMenu.Get()));
    // Closes the rate-us window before the play button under it is used.
    menu.rateUsMenu->notNowButton->Press();
    run.Settle(0.5);

    menu.playButton->Press();
    run.Settle(0.5);
    WorldUIManager& world2 = *menu.worldMenus[1];
    ASSERT_TRUE(world2.IsOpened());
    // Index 0 is the level that was opened in the save above.
    world2.ClickLevel(0);
    run.Settle(0.5);
    ASSERT_TRUE(Open(menu.playLevelUI.Get()));
    EXPECT_TRUE(menu.playLevelUI->playNormalButton->interactable);
    menu.playLevelUI->playNormalButton->Press();
    run.Settle(2.0);
    EXPECT_EQ(run.Scene(), "World2");
}

TEST(MenuPathTest, SwipesAreIgnoredDuringAMoveAndAtBothEnds) {
    engine::platform::MemoryKeyValueStore device;
    MenuRun run(device);
    ASSERT_TRUE(run.ToMenu());
    TapThroughTheTutorial(run);
    MainMenuUIManager& menu = run.Menu();
    // The tutorial ends with the level window and the map open. Both are closed first, as the
    // plates are swiped on the main screen.
    menu.playLevelUI->Close();
    menu.worldMenus[0]->Close();
    run.Settle(0.5);
    ASSERT_TRUE(menu.ShowingMainScreen());
    using engine::input::SwipeDirection;
    // The index of the coming-soon plate. Two moves from plate 0 reach it below, so it is 2 here.
    const int last = static_cast<int>(menu.worldPlates.size()) - 1;

    menu.SwipeDetector_OnSwipe(SwipeDirection::Right); // nothing before the first plate
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 0);
    // A swipe to the left brings the next plate and one to the right the previous plate.
    menu.SwipeDetector_OnSwipe(SwipeDirection::Left);
    run.Settle(0.2);
    // Makes sure that the move is still going on, since otherwise the two swipes below would test
    // nothing.
    EXPECT_TRUE(menu.AnimatingTransition());
    menu.SwipeDetector_OnSwipe(SwipeDirection::Left); // during the move
    menu.SwipeDetector_OnSwipe(SwipeDirection::Up);
    run.Settle(1.5);
    // Had the second swipe been kept for later, the menu would stand on plate 2 by now.
    EXPECT_EQ(menu.currentWorld, 1);
    menu.SwipeDetector_OnSwipe(SwipeDirection::Left);
    run.Settle(1.5);
    ASSERT_EQ(menu.currentWorld, last);
    // The coming-soon plate: locked, without tries and without a play button, and nothing after it.
    EXPECT_TRUE(menu.worldPlates[static_cast<size_t>(last)]->Locked());
    EXPECT_FALSE(Open(menu.playButtonObject.Get()));
    EXPECT_FALSE(Open(menu.nextWorldButtonObject.Get()));
    EXPECT_FALSE(Open(menu.topUI.Get()));
    menu.SwipeDetector_OnSwipe(SwipeDirection::Left);
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, last);
    menu.SwipeDetector_OnSwipe(SwipeDirection::Right);
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, last - 1);
    // World 2 is still locked for a new player: its plate has no tries either; world 1's has.
    EXPECT_TRUE(menu.worldPlates[static_cast<size_t>(last - 1)]->Locked());
    EXPECT_FALSE(Open(menu.topUI.Get()));
    menu.SwipeDetector_OnSwipe(SwipeDirection::Right);
    run.Settle(1.5);
    EXPECT_EQ(menu.currentWorld, 0);
    EXPECT_TRUE(Open(menu.topUI.Get()));
    EXPECT_TRUE(Open(menu.playButtonObject.Get()));
}

TEST(MenuPathTest, WithOneWorldTheComingSoonPlateOpensWithItsLastLevel) {
    engine::platform::MemoryKeyValueStore device;
    // Cuts the configuration to one world. Both runs get it, so the restart sees the same menu,
    // with two plates: one world and the coming-soon plate.
    auto oneWorld = [](MenuRun& run) { run.configs.worldConfigs.resize(1); };
    {
        MenuRun run(device, {}, oneWorld);
        ASSERT_TRUE(run.ToMenu());
        TapThroughTheTutorial(run);
        MainMenuUIManager& menu = run.Menu();
        ASSERT_EQ(menu.worldPlates.size(), 2u);
        EXPECT_TRUE(menu.worldPlates[1]->Locked());
        menu.playLevelUI->Close();
        menu.worldMenus[0]->Close();
        run.Settle(0.5);
        menu.AnimateWorldTransition(1);
        run.Settle(1.5);
        // Before the last level is passed, the coming-soon plate offers no play button.
        EXPECT_FALSE(Open(menu.playButtonObject.Get()));
        const int levels = static_cast<int>(run.configs.worldConfigs[0].levelConfigs.size());
        // One star on the last level is what counts, and the levels before it stay unpassed. Its
        // index is levels - 1, since the save counts from 0.
        SaveManager::I()->SetNormalLevelStars(0, levels - 1, 1);
        // The star was saved while the menu already stood on plate 1. Going away and coming back
        // makes it look at the save again on arrival.
        menu.AnimateWorldTransition(0);
        run.Settle(1.5);
        menu.AnimateWorldTransition(1);
        run.Settle(1.5);
        EXPECT_TRUE(Open(menu.playButtonObject.Get()));
        engine::platform::ApplicationLifecycle::Current().NotifyQuit();
    }
    MenuRun again(device, {}, oneWorld);
    ASSERT_TRUE(again.ToMenu());
    // After a restart the plate is open from the beginning, with no move or animation before it.
    EXPECT_FALSE(again.Menu().worldPlates[1]->Locked());
}

} // namespace
