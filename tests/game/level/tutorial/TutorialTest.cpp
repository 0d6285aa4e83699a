/*
 * Plays the tutorial from start to finish in a running game and checks windows, time scale,
 * enemies and save flags on the way. A TutorialRun starts the game over a key-value store and
 * sends the input, and the tests read the windows, the level flow and the pig through it. Order
 * matters: a window has to become clickable before it is confirmed, and what the pig does in
 * between brings some of the lessons. Tests about a later start build a second run over the same
 * store once the first is gone. The keyboard and pad tests share one walk and differ in their
 * input callbacks.
 */
#include "../flow/FlowFixture.h"
#include "TutorialRun.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/Obstacle.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/tutorial/TutorialUIBuilder.h"
#include "game/level/tutorial/TutorialWorldScene.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/progress/SaveManager.h"

#include <filesystem>
#include <functional>

using engine::core::Time;
using engine::input::KeyCode;
using engine::math::Vector2;

namespace {

// Which windows opened, in order: -1 the greetings, 0 to 5 the lessons, 6 the complete window.
struct WindowLog {
    // The callbacks hold `this`, so a log must stay where it was built while it is subscribed,
    // neither copied nor moved. It records only what opens after its construction: built once the
    // greetings are already up, it has no -1 and its list begins with 0.
    explicit WindowLog(TutorialRun& run) {
        TutorialInGameUIManager& windows = run.Windows();
        connections += windows.greetings->Opened.Subscribe([this] { opened.push_back(-1); });
        for (size_t i = 0; i < windows.tutorials.size(); ++i) {
            connections +=
                windows.tutorials[i]->Opened.Subscribe([this, i] { opened.push_back(static_cast<int>(i)); });
        }
        connections += windows.complete->Opened.Subscribe([this] { opened.push_back(6); });
    }
    std::vector<int> opened;
    // Members are destroyed in reverse order, so the subscriptions go before the list they write
    // to.
    engine::core::ConnectionList connections;
};

size_t EnemyCount(TutorialRun& run) {
    return run.Flow().CurrentLevel()->GetSpawnManager()->Enemies().size();
}

// The flags come as an asynchronous result. One that has not completed counts as not passed, and
// Result() is read only after that check.
bool TutorialPassed() {
    auto flags = SaveManager::I()->GetTutorials();
    return flags.IsCompleted() && flags.Result()->tutorialLevelPassed;
}

// From the end of the key lesson on, the autoplay driver finds the key and the exit with the player's
// controls, tapping lesson 5 when it comes.
bool PlayToComplete(TutorialRun& run) {
    // The driver writes into the same input script as the tests, so keys, stick and touch should
    // be released before this is called. A false return means that the complete window did not
    // open within 120 seconds.
    engine::core::GameObject::Create("Autoplay").AddComponent<AutoplayDriver>().Init(&run.harness.Script());
    return run.harness.RunUntil([&run] { return run.Windows().complete->IsOpened(); }, 120.0);
}

// The lessons with one kind of input alone: `press` confirms, `steer` holds up (1) or down (-1) or lets go
// (0). The rest of the level is the planner's, then the first button of the complete window leads to the
// menu.
void WalkTheLessonsToTheMenu(TutorialRun& run, const std::function<void()>& press,
                             const std::function<void(int)>& steer) {
    // A failed ASSERT leaves only this lambda: the press is not sent to a window that never became
    // clickable, but the walk itself goes on to its next check.
    auto enter = [&](TutorialWindow& window) {
        ASSERT_TRUE(run.WaitClickable(window));
        press();
    };
    enter(*run.Windows().greetings);
    ASSERT_TRUE(run.Lesson(0).IsOpened());
    enter(run.Lesson(0));
    ASSERT_FALSE(run.Lesson(0).IsOpened());
    // Turning back and forth adds up path length while the pig stays near its start. Even turns go
    // up and odd ones down, each for at most 1.6 seconds, so 20 turns allow about 32 seconds of
    // steering before the assertion below gives up.
    for (int turn = 0; turn < 20 && !run.Lesson(1).IsOpened(); ++turn) {
        steer(turn % 2 == 0 ? 1 : -1);
        run.harness.RunUntil([&run] { return run.Lesson(1).IsOpened(); }, 1.6);
        // The direction is let go before the opposite one is taken, and the frame that follows
        // lets the game see the release. On the keyboard this also keeps the two arrow keys from
        // being down together.
        steer(0);
        run.harness.RunFrames(1);
    }
    ASSERT_TRUE(run.Lesson(1).IsOpened());
    enter(run.Lesson(1));
    // No other input is sent after lesson 1 is confirmed, so that one press must also lead to the
    // bomb whose blast brings lesson 2.
    ASSERT_TRUE(run.harness.RunUntil([&run] { return run.Lesson(2).IsOpened(); }, 6.0));
    // Lessons 2, 3 and 4 follow one another without any play in between, but each still has to
    // become clickable first.
    for (size_t i = 2; i <= 4; ++i) {
        enter(run.Lesson(i));
    }
    EXPECT_EQ(run.Active(), nullptr);
    ASSERT_TRUE(PlayToComplete(run));
    run.harness.RunFor(1.0);
    press();
    EXPECT_TRUE(run.harness.RunUntil([&run] { return run.Scene() == "MainMenu"; }, 5.0));
}

} // namespace

// The whole route by touch, with the state of the game checked at every lesson. The inner block
// ends the first run before the second is built, while the store outlives both and carries the
// save across.
TEST(TutorialTest, ThePointerLeadsFromTheGreetingsThroughEveryLessonInOrderToTheMenu) {
    engine::platform::MemoryKeyValueStore device;
    {
        TutorialRun run(device);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(run.Scene(), "WorldTutorial");
        // Subscribed after Start, when the greetings are already open, which is why the expected
        // list at the end has no -1.
        WindowLog log(run);
        TutorialWindow& greetings = *run.Windows().greetings;
        EXPECT_EQ(run.Active(), &greetings);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_FALSE(run.Windows().skipTutorualButton->GetGameObject().ActiveSelf());

        run.Continue(greetings);
        EXPECT_FALSE(greetings.IsOpened());
        ASSERT_TRUE(run.Lesson(0).IsOpened());

        // The delay runs in real time while the game is frozen: a tap at once does nothing.
        ASSERT_FALSE(run.Lesson(0).Clickable());
        run.TapAt(TutorialRun::ContinuePoint(run.Lesson(0)));
        EXPECT_TRUE(run.Lesson(0).IsOpened());

        // Steering: a touch outside the stick's side does not count; the one inside closes the lesson
        // and goes on steering the pig, up and down its column, until the path is long enough.
        TutorialWindow& steer = run.Lesson(0);
        ASSERT_TRUE(run.WaitClickable(steer));
        // Corners 0 and 2 lie opposite each other, so the mean of their y values is the middle
        // height of the area. The tap differs from a good one only in x, 200 beyond corner 2.
        const auto area =
            engine::ui::RectTransform::Of(steer.clickAreaToContinue->GetGameObject()).ScreenCorners();
        run.TapAt({area[2].x + 200.0f, (area[0].y + area[2].y) / 2.0f});
        EXPECT_TRUE(steer.IsOpened());
        const Vector2 touch = TutorialRun::ContinuePoint(steer);
        // Taken before the steering starts, to compare the distance from the start with the length
        // of the path further down.
        const auto spawn = run.Pig().GetTransform().Position();
        run.Down(touch);
        EXPECT_FALSE(steer.IsOpened());
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        // The touch that closed the lesson was never lifted. If the window swallowed it, the stick
        // would not be held and the player would have to touch again.
        ASSERT_TRUE(run.Ui().joystickManager->joystick->Held());
        bool up = true;
        for (int turn = 0; turn < 20 && !run.Lesson(1).IsOpened(); ++turn) {
            // Each offset is measured from the first touch, not from the last position, so the
            // stick swings between 120 on one side and 120 on the other. Up is the negative
            // offset.
            run.Move(touch + Vector2{0.0f, up ? -120.0f : 120.0f});
            run.harness.RunUntil([&run] { return run.Lesson(1).IsOpened(); }, 1.6);
            up = !up;
        }
        // The touch that steers has to end here, because the bomb lesson is confirmed with a tap
        // of its own.
        run.Up(touch);
        ASSERT_TRUE(run.Lesson(1).IsOpened());
        // The two distance checks belong together. The travelled distance reaches the limit while
        // the pig is less than half of it away from its start, so it is the length of the path
        // that counts: going 3 up and 3 down adds 6, although the pig is back where it was.
        EXPECT_GE(run.Flow().DistanceTravelled(),
                  run.Flow().CurrentTutorialConfig()->distanceForNextTutorial);
        EXPECT_LT((run.Pig().GetTransform().Position() - spawn).Magnitude(),
                  run.Flow().CurrentTutorialConfig()->distanceForNextTutorial / 2.0f);
        EXPECT_TRUE(run.Ui().placeBombButton->GetGameObject().ActiveSelf());

        // The bomb: the tap lands on the bomb button, the pig plants one, and the enemies come with the
        // first bush it destroys.
        int bombs = 0;
        // The event reports both the start and the end of the cooldown, and only starts are
        // counted. The connection is declared after the counter and so is destroyed before it.
        engine::core::ScopedConnection planted =
            run.Pig().BombCooldown.Subscribe([&bombs](bool started) { bombs += started ? 1 : 0; });
        run.Continue(run.Lesson(1));
        EXPECT_FALSE(run.Lesson(1).IsOpened());
        EXPECT_EQ(bombs, 1);
        // Planting alone brings nobody. The enemy appears only by the time lesson 2 opens, after
        // the blast.
        EXPECT_EQ(EnemyCount(run), 0u);
        ASSERT_TRUE(run.harness.RunUntil([&run] { return run.Lesson(2).IsOpened(); }, 6.0));
        EXPECT_EQ(EnemyCount(run), 1u);
        EXPECT_EQ(Time::TimeScale(), 0.0f);

        // The health display stays hidden through lesson 2 and appears with lesson 3.
        EXPECT_FALSE(run.Ui().hp->ActiveSelf());
        run.Continue(run.Lesson(2));
        ASSERT_TRUE(run.Lesson(3).IsOpened());
        EXPECT_TRUE(run.Ui().hp->ActiveSelf());
        run.Continue(run.Lesson(3));
        ASSERT_TRUE(run.Lesson(4).IsOpened());
        // The pig cannot be left in god mode by the lessons: it is on while lesson 4 is open and
        // off again as soon as that lesson is closed.
        EXPECT_TRUE(run.Pig().GodMode());
        run.Continue(run.Lesson(4));
        EXPECT_EQ(run.Active(), nullptr);
        EXPECT_FALSE(run.Pig().GodMode());
        EXPECT_EQ(Time::TimeScale(), 1.0f);

        // The tip button brings the last lesson back, frozen until it is closed again.
        ASSERT_TRUE(run.Windows().tipButton->GetGameObject().ActiveInHierarchy());
        // The window closed last is what the tip button opens again, here lesson 4.
        EXPECT_EQ(run.Flow().ClosedTutorial(), &run.Lesson(4));
        run.Tap(run.Windows().tipButton->GetGameObject());
        EXPECT_TRUE(run.Lesson(4).IsOpened());
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        run.Continue(run.Lesson(4));
        EXPECT_EQ(Time::TimeScale(), 1.0f);

        // Another bush going brings no more enemies and no lesson.
        std::vector<engine::core::GameObject*> bushes =
            run.Flow().CurrentLevel()->GetSpawnManager()->Bushes();
        ASSERT_FALSE(bushes.empty());
        bushes.front()->GetComponent<Obstacle>()->Explode();
        run.harness.RunFor(2.0);
        EXPECT_EQ(EnemyCount(run), 1u);
        EXPECT_EQ(run.Active(), nullptr);

        ASSERT_TRUE(PlayToComplete(run));
        // The second 4 comes from the tip button and the 5 from the lesson that the autoplay
        // driver taps on its way to the exit.
        EXPECT_EQ(log.opened, (std::vector<int>{0, 1, 2, 3, 4, 4, 5, 6}));
        EXPECT_TRUE(TutorialPassed());
        EXPECT_EQ(run.Flow().LastStars(), 3);
        run.harness.RunFor(1.0);
        run.Tap(run.Windows().beginButton->GetGameObject());
        ASSERT_TRUE(run.harness.RunUntil([&run] { return run.Scene() == "MainMenu"; }, 5.0));
        // The streamed front() is evaluated only when the check fails, and then the list has at
        // least one entry.
        EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    }
    // Start is not called here: the run only waits for the global setup and then sees which scene
    // the game chose by itself from the saved flag.
    TutorialRun again(device);
    ASSERT_TRUE(again.harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
    again.harness.RunFor(1.0);
    EXPECT_EQ(again.Scene(), "MainMenu");
}

TEST(TutorialTest, TheKeyboardAloneGoesThroughTheLessonsAndLeavesForTheMenu) {
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device);
    ASSERT_TRUE(run.Start());
    // The walk asks for "let go" without saying which key, so the last one pressed is remembered
    // here. The walk sends 0 only after a 1 or -1, so the starting value is never released without
    // a press.
    KeyCode held = KeyCode::UpArrow;
    WalkTheLessonsToTheMenu(
        run, [&run] { run.Key(KeyCode::Return); },
        [&run, &held](int direction) {
            if (direction == 0) {
                run.harness.Script().ReleaseKey(held);
                return;
            }
            held = direction > 0 ? KeyCode::UpArrow : KeyCode::DownArrow;
            run.harness.Script().PressKey(held);
        });
}

// The same walk with a pad. The virtual pads are connected and the pad is attached before Start,
// so it is there from the first window on.
TEST(TutorialTest, ThePadAloneGoesThroughTheLessonsAndLeavesForTheMenu) {
    using engine::input::GamepadAxis;
    using engine::input::GamepadButton;
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device);
    run.harness.ConnectVirtualPads();
    engine::input::VirtualGamepad pad;
    pad.Attach();
    ASSERT_TRUE(run.Start());
    WalkTheLessonsToTheMenu(
        run,
        [&run, &pad] {
            // The button stays down for two frames and then up for one, so that each confirmation
            // is a separate press and not one long hold across several windows.
            pad.SetButton(GamepadButton::A, true);
            run.harness.RunFrames(2);
            pad.SetButton(GamepadButton::A, false);
            run.harness.RunFrames(1);
        },
        [&pad](int direction) { pad.SetAxis(GamepadAxis::LeftY, static_cast<float>(direction)); });
}

TEST(TutorialTest, TheLanguageMenuFromTheGreetingsComesBackToThemWithTheInputStillOff) {
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device);
    ASSERT_TRUE(run.Start());
    TutorialWindow& greetings = *run.Windows().greetings;
    // A cast to a reference throws if the settings are of another type, so a wrong type ends the
    // test at this line.
    auto& settings = dynamic_cast<SettingsUIManager&>(*run.Ui().settingsUI);
    ASSERT_TRUE(run.Windows().languageButton->IsOpened());
    run.Tap(run.Windows().languageButton->GetGameObject());
    run.harness.RunFor(0.5);
    EXPECT_TRUE(settings.IsOpened());
    EXPECT_TRUE(settings.languageMenu->IsOpened());
    EXPECT_FALSE(greetings.IsOpened());

    const auto french = std::find_if(settings.languages.begin(), settings.languages.end(),
                                     [](const ButtonStringPair& pair) { return pair.str == "French"; });
    // Guards the dereference below: without a French entry the iterator would be the end of the
    // list.
    ASSERT_NE(french, settings.languages.end());
    run.Tap(french->button->GetGameObject());
    run.harness.RunFor(0.5);
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_TRUE(greetings.IsOpened());
    EXPECT_EQ(run.Active(), &greetings);
    // Coming back from the settings must not start the game: the greetings are still waiting, so
    // input stays off and time stays frozen.
    EXPECT_FALSE(run.Ui().InputActive());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The title is read again after the change, which shows that the window took the new language
    // while it was closed.
    const auto* title =
        greetings.GetGameObject().FindChild("Card")->FindChild("Title")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(title->text, "Salut, petit cochon !");
    run.Continue(greetings);
    EXPECT_TRUE(run.Lesson(0).IsOpened());
}

TEST(TutorialTest, DeathInTheTutorialRevivesAtOnceWithoutFreezingFirst) {
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device);
    ASSERT_TRUE(run.Start());
    run.Continue(*run.Windows().greetings);
    run.Continue(run.Lesson(0));
    run.harness.RunFrames(2);
    // God mode is cleared explicitly, so the test does not depend on what the lessons left set.
    run.Pig().SetGodModeWithoutAnimation(false);
    run.Pig().Die(DeathSource::Dog);
    DeathScreenUIController& death = *run.Ui().deathScreenUI;
    ASSERT_TRUE(run.harness.RunUntil([&death] { return death.IsOpened(); }, 3.0));
    run.harness.RunFor(0.5);
    // The button is pressed directly and no frame runs before the next two checks, so closing the
    // screen and restoring the time scale must happen within the press itself. Only the revival of
    // the pig may take some time.
    death.reviveButton->Press();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(death.IsOpened());
    ASSERT_TRUE(run.harness.RunUntil([&run] { return !run.Pig().Dead(); }, 3.0));
}

TEST(TutorialTest, ASceneWithFewerLessonsStopsAtTheStepThatNeedsTheMissingOne) {
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device, {}, [](engine::scene::SceneRegistry& registry) {
        // This registration puts a shortened tutorial under the scene name that the run loads. The
        // configs are static, so they are loaded once and outlive the scene built from them.
        registry.Register("WorldTutorial", [](engine::core::Scene&) {
            static const CommonConfigs configs = CommonConfigs::Load();
            TutorialInGameManager& flow = TutorialWorldScene::Build(configs.tutorialWorldConfig);
            // Leaves lessons 0, 1 and 2, so index 3 is the first one that is missing.
            flow.tutorialUI->tutorials.resize(3);
        });
    });
    ASSERT_TRUE(run.Start());
    run.Continue(*run.Windows().greetings);
    run.Continue(run.Lesson(0));
    run.harness.Script().SetAxis("Vertical", 1.0f);
    for (int turn = 0; turn < 20 && !run.Lesson(1).IsOpened(); ++turn) {
        // Here the axis is scripted directly instead of going through a device. It alternates
        // between 1 and -1 as in the other walks, and is set back to 0 once after the loop.
        run.harness.Script().SetAxis("Vertical", turn % 2 == 0 ? 1.0f : -1.0f);
        run.harness.RunUntil([&run] { return run.Lesson(1).IsOpened(); }, 1.6);
    }
    run.harness.Script().SetAxis("Vertical", 0.0f);
    ASSERT_TRUE(run.Lesson(1).IsOpened());
    run.Continue(run.Lesson(1));
    ASSERT_TRUE(run.harness.RunUntil([&run] { return run.Lesson(2).IsOpened(); }, 6.0));
    // The short list alone is not an error. It is reported only when the step after lesson 2 asks
    // for its window.
    EXPECT_TRUE(run.errors.empty());
    run.Continue(run.Lesson(2));
    EXPECT_EQ(run.Active(), nullptr);
    // Fatal on another size, because the next line reads the first entry.
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "Tutorial window 3 is missing: the tutorial cannot go on.");
}

// Goes through both answers: No resumes the game and saves nothing, while Yes saves the flag and
// leaves for the menu. The second run over the same store then shows that the flag lasts.
TEST(TutorialTest, SkippingMarksTheTutorialPassedAndTheNextStartOpensTheMenu) {
    engine::platform::MemoryKeyValueStore device;
    {
        TutorialRun run(device);
        ASSERT_TRUE(run.Start());
        run.Continue(*run.Windows().greetings);
        // The skip button shows only while no lesson is up.
        EXPECT_FALSE(run.Windows().skipTutorualButton->GetGameObject().ActiveSelf());
        run.Continue(run.Lesson(0));
        // Lifts the touch where the steering lesson was closed, so that nothing is still held when
        // the skip button is tapped.
        run.Up(TutorialRun::ContinuePoint(run.Lesson(0)));
        ASSERT_TRUE(run.Windows().skipTutorualButton->GetGameObject().ActiveInHierarchy());
        run.Tap(run.Windows().skipTutorualButton->GetGameObject());
        run.harness.RunFor(0.5);
        ASSERT_TRUE(run.Windows().skip->IsOpened());
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        run.Tap(run.Windows().skipNo->GetGameObject());
        EXPECT_FALSE(run.Windows().skip->IsOpened());
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        EXPECT_FALSE(TutorialPassed());
        run.harness.RunFor(0.5);
        run.Tap(run.Windows().skipTutorualButton->GetGameObject());
        run.harness.RunFor(0.5);
        run.Tap(run.Windows().skipYes->GetGameObject());
        // Checked before waiting for the menu, so the flag has to be saved by the tap and not by
        // the arrival there.
        EXPECT_TRUE(TutorialPassed());
        ASSERT_TRUE(run.harness.RunUntil([&run] { return run.Scene() == "MainMenu"; }, 5.0));
    }
    TutorialRun again(device);
    ASSERT_TRUE(again.harness.RunUntil([] { return GlobalManager::Initialized(); }, 5.0));
    again.harness.RunFor(1.0);
    EXPECT_EQ(again.Scene(), "MainMenu");
}

// Not a check: the greetings and the steering lesson, with its arrows and the hand over the stick, in
// four languages, for a person to look at (build/<preset>/tutorial_*.png).
TEST(TutorialTest, ScreenshotsOfTheGreetingsAndTheSteeringLesson) {
    engine::platform::MemoryKeyValueStore device;
    TutorialRun run(device, {.headlessRender = true, .renderWidth = 1280, .renderHeight = 720});
    ASSERT_TRUE(run.Start());
    const std::filesystem::path folder(BRISTLE_BINARY_DIR);
    // Saves one picture per language, for example tutorial_greetings_en.png. Two frames run after
    // each change of language, so that the picture shows the new texts.
    auto shots = [&](const std::string& what) {
        for (const auto& [language, name] :
             {std::pair{LanguageId::English, "en"}, std::pair{LanguageId::French, "fr"},
              std::pair{LanguageId::Russian, "ru"}, std::pair{LanguageId::Chinese, "zh"}}) {
            Localization::Instance().SetLanguage(language);
            run.harness.RunFrames(2);
            EXPECT_TRUE(
                run.harness.Render()->SaveScreenshot(folder / ("tutorial_" + what + "_" + name + ".png")));
        }
    };
    shots("greetings");
    run.Continue(*run.Windows().greetings);
    run.harness.RunFor(0.6);
    shots("steer");
}

// The first level's tip is a tutorial window as well: a tap anywhere, once its delay is over, lets the
// level go and marks the tip seen.
TEST(TutorialTest, TheFirstLevelTipTakesATapOnceItsDelayIsOver) {
    FlowRun run;
    // Must come before Enter, since the tip is shown only to a player who has not passed it.
    FlowRun::Saves().SetFirstLevelTutorialPassed(false);
    InGameManager& flow = run.Enter(1, 1);
    auto* tip = dynamic_cast<TutorialWindow*>(flow.uiManager->firstLevelTutorial.Get());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->IsOpened());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Opened again, it waits out its delay again, in real time while the game is frozen.
    tip->CloseInstantly(true);
    tip->OpenInstantly(true);
    // Press and release each get a frame of their own, so the game sees both.
    auto tap = [&run](Vector2 at) {
        run.harness.Script().PointerDown(at);
        run.harness.RunFrames(1);
        run.harness.Script().PointerUp(at);
        run.harness.RunFrames(1);
    };
    // A fifth of the way to the centre: a centre of (640, 360) would give (128, 72). It lies far
    // from the middle of the window, which shows that the place of the tap does not matter.
    const Vector2 corner = TutorialRun::Centre(tip->GetGameObject()) * 0.2f;
    tap(corner);
    run.harness.RunFrames(2);
    EXPECT_TRUE(tip->IsOpened());
    // Longer than the delay of the tip, so the same tap that was ignored before now closes it.
    run.harness.RunFor(0.6);
    tap(corner);
    run.harness.RunFrames(2);
    EXPECT_FALSE(tip->IsOpened());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    auto flags = FlowRun::Saves().GetTutorials();
    ASSERT_TRUE(flags.IsCompleted());
    EXPECT_TRUE(flags.Result()->firstLevelTutorialPassed);
}
