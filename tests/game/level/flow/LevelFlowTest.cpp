/*
 * Plays whole runs of the game and checks what passing, dying, running out of time or tries, and
 * opening windows do to the stars, the save, the current level and the time scale. A typical test
 * enters a level through FlowRun, ends or interrupts it, and compares the event text in heard with
 * the saved record and the flow manager's state. Stored stars, tries and tutorial flags that
 * should affect a level are set before Enter, since entering already acts on them. The star rule
 * is also tested alone, and one test walks a level with the arrow keys.
 */
#include "FlowFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "game/level/contents/Level.h"
#include "game/presentation/ingame/TopUIManager.h"

#include <functional>

namespace {

using engine::input::KeyCode;

TEST(StarsTest, ThresholdsAreStrictAndALimitCapsAtTwo) {
    LevelConfig config; // 45 / 40 / 35
    struct Case {
        float left;
        bool limited;
        int stars;
    };
    // What counts is the time left above the difference of two limits: three stars need more than
    // 45 - 35 = 10 s and two need more than 45 - 40 = 5 s. So 10.01 gives three, and exactly 10
    // gives two. A limited pass loses just the third star: 45 drops from three to two, while 5
    // stays at one.
    const Case cases[] = {
        {45.0f, false, 3}, {10.01f, false, 3}, {10.0f, false, 2}, {5.01f, false, 2}, {5.0f, false, 1},
        {0.0f, false, 1},  {45.0f, true, 2},   {10.0f, true, 2},  {5.0f, true, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InGameManager::StarsFor(config, c.left, c.limited), c.stars)
            << c.left << " limited " << c.limited;
    }
}

TEST(LevelFlowTest, StartingAtLevelOnePreloadsOnlyItAndTheNextAndConsumesATry) {
    FlowRun run;
    // Read before Enter, because entering the level spends the try.
    const uint32_t tries = TriesManager::I()->Tries();
    InGameManager& flow = run.Enter(1, 1);
    EXPECT_EQ(flow.CurrentLevelNumber(), 1);
    EXPECT_EQ(TriesManager::I()->Tries(), tries - 1);
    // levelConfigs counts from 0, so these are levels 1, 2 and 3. The next level already stands in
    // the scene but is not switched on; the third is not even active.
    EXPECT_TRUE(flow.levelConfigs[0].level->GetGameObject().ActiveSelf());
    EXPECT_TRUE(flow.levelConfigs[1].level->GetGameObject().ActiveSelf());
    EXPECT_FALSE(flow.levelConfigs[2].level->GetGameObject().ActiveSelf());
    EXPECT_TRUE(flow.CurrentLevel()->IsOn());
    EXPECT_FALSE(flow.levelConfigs[1].level->IsOn());
    ASSERT_NE(flow.Pig(), nullptr);
    EXPECT_EQ(flow.Pig()->GetGameObject().Name(), "Pig");
    EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
}

TEST(LevelFlowTest, AFirstPassWithThreeStarsOpensTheChallengeAndTheNextLevelAndMovesOn) {
    FlowRun run;
    InGameManager& flow = run.Enter(1, 1);
    run.heard.clear();
    // The pass has to beat 25 s for three stars, and 30 does.
    run.Pass(30.0f); // T1 - T3 = 25 s
    EXPECT_EQ(run.heard, "passed 3;first 3;");
    LevelSave record = run.Record(1, 1);
    EXPECT_EQ(record.normalStars, 3);
    EXPECT_TRUE(record.challangeAvailable);
    EXPECT_TRUE(run.Record(1, 2).normalAvailable);
    // No star was stored before, so all three count as newly received.
    EXPECT_EQ(FlowRun::Scenes().normalStarsReceived, 3);
    EXPECT_EQ(FlowRun::Scenes().openedLevelStart, 2);
    // The number changes as soon as the transition starts, not when it ends.
    EXPECT_EQ(flow.CurrentLevelNumber(), 2) << "a first pass walks straight on";
    EXPECT_TRUE(flow.InTransition());
    EXPECT_FALSE(flow.uiManager->levelPassedUI->IsOpened());
}

TEST(LevelFlowTest, ImprovingOneToTwoStarsIsStoredOnceAndRepeatingItStoresNothing) {
    FlowRun run;
    // This setter counts world and level from 0, unlike Enter and Record. The stored star turns
    // the coming pass into a repeated one, so "improved" is expected and not "first".
    FlowRun::Saves().SetNormalLevelStars(0, 0, 1);
    InGameManager& flow = run.Enter(1, 1);
    run.heard.clear();
    run.Pass(20.0f); // more than T1 - T2 = 15 s, not more than 25 s
    EXPECT_EQ(run.heard, "passed 2;improved 2;");
    EXPECT_EQ(run.Record(1, 1).normalStars, 2);
    // The challenge opens with three stars; two leave it closed.
    EXPECT_FALSE(run.Record(1, 1).challangeAvailable);
    // Just the gain is counted: 2 stars now less 1 stored before.
    EXPECT_EQ(FlowRun::Scenes().normalStarsReceived, 1);
    LevelPassedUIController& passed = *flow.uiManager->levelPassedUI;
    EXPECT_TRUE(passed.IsOpened()) << "a repeated pass shows its stars first";
    EXPECT_EQ(passed.Stars(), 2);
    EXPECT_TRUE(passed.ContinueButtonActive());
    EXPECT_EQ(flow.CurrentLevelNumber(), 1);

    // Again from the start of the level: the same two stars change nothing.
    flow.uiManager->ClickRestart(flow.uiManager->levelPassedUI.Get());
    InGameManager& again = run.Enter(1, 1);
    run.heard.clear();
    run.Pass(20.0f);
    // Two stars do not beat the stored two, so no improvement is announced.
    EXPECT_EQ(run.heard, "passed 2;");
    // Still the one star from the earlier pass; the scene manager keeps its count across the
    // reload.
    EXPECT_EQ(FlowRun::Scenes().normalStarsReceived, 1);
    // After a repeated pass the level changes on this click, not by itself.
    again.uiManager->levelPassedUI->ClickContinue();
    EXPECT_EQ(again.CurrentLevelNumber(), 2);
    // Nothing is checked after this; the transition gets time to play before the run is torn down.
    run.harness.RunFor(4.0);
}

TEST(LevelFlowTest, ARevivedPigPassesWithTwoStarsAtMost) {
    FlowRun run;
    InGameManager& flow = run.Enter(1, 1);
    flow.Pig()->Die(DeathSource::Bomb);
    // The death screen opens some time after the death, within this wait.
    run.harness.RunFor(1.5);
    EXPECT_TRUE(flow.uiManager->deathScreenUI->IsOpened());
    flow.uiManager->ClickRevive();
    EXPECT_FALSE(flow.uiManager->deathScreenUI->IsOpened());
    // Reviving takes time as well, and the pig must be enabled again before it can pass.
    run.harness.RunFor(2.5);
    EXPECT_TRUE(flow.Pig()->Enabled());
    run.heard.clear();
    // 39 s is far above the 25 s for three stars, so a result of two can come from the cap alone.
    run.Pass(39.0f);
    EXPECT_EQ(run.heard, "passed 2;first 2;");
    EXPECT_FALSE(run.Record(1, 1).challangeAvailable);
}

TEST(LevelFlowTest, RunningOutOfTimeFreezesUntilARestore) {
    FlowRun run;
    InGameManager& flow = run.Enter(1, 1);
    // Leaves less time than the next wait, so the timer runs out inside it.
    flow.LevelTimer()->SetTimeLeft(0.05f);
    run.harness.RunFor(0.2);
    EXPECT_TRUE(flow.TimeExpired());
    EXPECT_EQ(engine::core::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(flow.uiManager->timeExpiredUI->IsOpened());
    flow.uiManager->ClickRestoreTime();
    EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
    // The restore gives back 0.333 of the level's 40 s, about 13.3 s. Like a revive, it limits the
    // stars of this attempt.
    EXPECT_NEAR(flow.LevelTimer()->TimeLeft(), 40.0f * 0.333f, 1e-3);
    EXPECT_TRUE(flow.LevelTimer()->IsRunning());
    EXPECT_TRUE(flow.StarsLimited());
}

TEST(LevelFlowTest, WithNoTryLeftTheLevelWaitsFrozenForTheShop) {
    FlowRun run;
    // Set before Enter, so the level finds no try to spend when it starts.
    TriesManager::I()->SetTriesCount(0);
    InGameManager& flow = run.Enter(1, 1);
    EXPECT_EQ(run.heard, "");
    EXPECT_EQ(engine::core::Time::TimeScale(), 0.0f);
    InGameUIManager& ui = *flow.uiManager;
    EXPECT_TRUE(ui.noTriesLeftUI->IsOpened());
    // A visit to the shop that brings no try must leave the game frozen and the window open.
    ui.shopUI->Open();
    ui.shopUI->Close();
    EXPECT_EQ(engine::core::Time::TimeScale(), 0.0f) << "closed without a restore";
    EXPECT_TRUE(ui.noTriesLeftUI->IsOpened());

    ui.noTriesLeftUI->Close(); // the shop detour closes it
    ui.shopUI->Open();
    TriesManager::I()->AddTry(2);
    ui.shopUI->Close();
    // Closing the shop with tries in hand starts the level and spends one: 0 + 2 - 1 = 1.
    EXPECT_EQ(TriesManager::I()->Tries(), 1u);
    EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
    EXPECT_EQ(run.heard, "") << "no start is announced on this path";
}

// The last level of a world opens the next world's first level, up to the last configured world.
TEST(LevelFlowTest, TheLastLevelOfAWorldOpensTheNextWorld) {
    // Three worlds add a middle world, which is opened by the one before and opens the one after;
    // with two there is just a first and a last.
    for (const int worlds : {2, 3}) {
        SCOPED_TRACE(worlds);
        FlowRun run(worlds);
        // The worlds are copies of one another, so this number fits each of them.
        const int last = static_cast<int>(run.configs.worldConfigs[0].levelConfigs.size());
        for (int world = 1; world <= worlds; ++world) {
            run.Enter(world, last);
            run.Pass(1.0f);
            // The last world has no successor, and asking for its record would go past the end of
            // the saves.
            if (world < worlds) {
                EXPECT_TRUE(run.Record(world + 1, 1).normalAvailable) << "after world " << world;
            }
            EXPECT_EQ(InGameManager::Instance()->CurrentLevelNumber(), last) << "the world ends here";
        }
    }
}

// Space (or pad A) under a window that freezes the game plants nothing, now or when play resumes.
TEST(LevelFlowTest, ThePlaceBombKeyUnderAFreezingWindowPlantsNothing) {
    // Each case brings its own way to freeze the game and the matching way back to play, so the
    // key presses between them can be the same for all.
    struct Case {
        const char* name;
        std::function<void(InGameManager&, FlowRun&)> open;
        std::function<void(InGameManager&, FlowRun&)> close;
    };
    const Case cases[] = {
        {"pause", [](InGameManager& flow, FlowRun&) { flow.uiManager->ClickPause(); },
         [](InGameManager& flow, FlowRun&) { flow.uiManager->ClickClosePauseMenu(); }},
        {"shop over the pause",
         [](InGameManager& flow, FlowRun& run) {
             flow.uiManager->ClickPause();
             run.harness.RunFor(0.5);
             flow.uiManager->topUI->openShopButton->Press();
         },
         [](InGameManager& flow, FlowRun& run) {
             // The shop lies over the pause menu, so it is closed first and the menu under it
             // second.
             flow.uiManager->shopUI->Close();
             run.harness.RunFor(0.5);
             flow.uiManager->ClickClosePauseMenu();
         }},
        {"time's up",
         [](InGameManager& flow, FlowRun& run) {
             flow.LevelTimer()->SetTimeLeft(0.05f);
             run.harness.RunFor(0.2);
         },
         [](InGameManager& flow, FlowRun&) { flow.uiManager->ClickRestoreTime(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run for each case keeps bombs, cooldowns and windows from reaching the next one.
        FlowRun run;
        InGameManager& flow = run.Enter(1, 1);
        int plants = 0;
        // The event carries true when a cooldown starts, which is what planting does, and false
        // otherwise, so just the starts are counted. The connection is declared after run and
        // plants, so it is dropped before either goes away.
        engine::core::ScopedConnection planted =
            flow.Pig()->BombCooldown.Subscribe([&](bool started) { plants += started ? 1 : 0; });
        c.open(flow, run);
        run.harness.RunFor(0.5);
        // If the window did not freeze the game, the checks below would say nothing about frozen
        // input, so the test stops here.
        ASSERT_EQ(engine::core::Time::TimeScale(), 0.0f);
        // The key goes down and up again while the game is frozen, with two frames for each change
        // to be noticed. The 3 s of play after closing would then show a press that had been kept
        // for later.
        run.harness.Script().PressKey(KeyCode::Space);
        run.harness.RunFrames(2);
        run.harness.Script().ReleaseKey(KeyCode::Space);
        run.harness.RunFrames(2);
        c.close(flow, run);
        run.harness.RunFor(3.0);
        EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
        EXPECT_EQ(plants, 0);
        // Full health adds a second sign that no bomb went off beside the pig.
        EXPECT_EQ(flow.Pig()->HP(), flow.Pig()->MaxHP());

        // Back in play the same key plants.
        run.harness.Script().PressKey(KeyCode::Space);
        run.harness.RunFrames(2);
        run.harness.Script().ReleaseKey(KeyCode::Space);
        run.harness.RunFrames(1);
        EXPECT_EQ(plants, 1);
    }
}

// The how-to-play card of the first level freezes the game the same way.
TEST(LevelFlowTest, ThePlaceBombKeyUnderTheFirstLevelCardPlantsNothing) {
    FlowRun run;
    // Undoes what the FlowRun constructor stored, so that the card opens on entry.
    FlowRun::Saves().SetFirstLevelTutorialPassed(false);
    InGameManager& flow = run.Enter(1, 1);
    ASSERT_TRUE(flow.uiManager->firstLevelTutorial->IsOpened());
    int plants = 0;
    engine::core::ScopedConnection planted =
        flow.Pig()->BombCooldown.Subscribe([&](bool started) { plants += started ? 1 : 0; });
    run.harness.Script().PressKey(KeyCode::Space);
    run.harness.RunFrames(2);
    run.harness.Script().ReleaseKey(KeyCode::Space);
    run.harness.RunFrames(2);
    // The key is already up when the card closes, so a bomb after this point could come just from
    // a remembered press.
    flow.uiManager->ClickFirstLevelTutorial();
    run.harness.RunFor(3.0);
    EXPECT_EQ(engine::core::Time::TimeScale(), 1.0f);
    EXPECT_EQ(plants, 0);
}

// The stars' animation of a first pass plays out before the coming-soon screen covers it.
TEST(LevelFlowTest, TheComingSoonScreenWaitsForTheStarsOfAFirstPass) {
    FlowRun run;
    const int last = static_cast<int>(run.configs.worldConfigs[0].levelConfigs.size());
    InGameManager& flow = run.Enter(1, last);
    // An unplayed last level is needed: a repeated pass would show its stars in a window first.
    ASSERT_EQ(run.Record(1, last).normalStars, 0);
    const LevelConfig& config = run.configs.worldConfigs[0].levelConfigs.back();
    // The limit is strict, so 2 s are added to land clearly above it.
    run.Pass(config.timeFor1Star - config.timeFor3Stars + 2.0f); // three stars: 3 x 0.75 s + 1 s
    ASSERT_EQ(run.heard, "passed 3;first 3;");
    MenuWindow& screen = *flow.uiManager->comingSoonScreen;
    // The stars need 2.25 + 1 = 3.25 s, so the screen must still be closed after 3 s and open
    // after 3.5 s.
    run.harness.RunFor(3.0);
    EXPECT_FALSE(screen.IsOpened());
    run.harness.RunFor(0.5);
    EXPECT_TRUE(screen.IsOpened());
}

// Holds one arrow until the pig stands on the tile.
bool Walk(FlowRun& run, KeyCode key, engine::math::Vector2Int tile) {
    PigController& pig = *InGameManager::Instance()->Pig();
    run.harness.Script().PressKey(key);
    const bool reached = run.harness.RunUntil([&] { return pig.GetPosition() == tile; }, 10.0);
    run.harness.Script().ReleaseKey(key);
    run.harness.RunFrames(1);
    return reached;
}

TEST(LevelFlowTest, APlayedLevelHandsThePigToTheNextAndUnloadsTheLevelTwoBack) {
    FlowRun run;
    InGameManager& flow = run.Enter(1, 1);
    run.heard.clear();
    // Level 1: up the free first column, along the top row to the key, on to the last column and down
    // to the exit row, then out through the opened passage.
    ASSERT_TRUE(Walk(run, KeyCode::UpArrow, {0, 4}));
    ASSERT_TRUE(Walk(run, KeyCode::RightArrow, {4, 4}));
    // Standing on the key's tile is not enough at once; the pickup gets a moment to happen.
    run.harness.RunFor(0.2);
    ASSERT_TRUE(flow.Pig()->PickedUpKeyNow());
    ASSERT_TRUE(Walk(run, KeyCode::RightArrow, {6, 4}));
    ASSERT_TRUE(Walk(run, KeyCode::DownArrow, {6, 2}));
    // Walk would not do here, since it waits for a given tile and the pig is leaving the level.
    // The count of passed levels tells when it is out.
    run.harness.Script().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(run.harness.RunUntil([&] { return flow.LevelsPassed() == 1; }, 5.0));
    run.harness.Script().ReleaseKey(KeyCode::RightArrow);
    EXPECT_EQ(run.heard, "passed 3;first 3;");
    EXPECT_TRUE(run.Record(1, 1).challangeAvailable);

    ASSERT_TRUE(run.harness.RunUntil([&] { return !flow.InTransition(); }, 4.0));
    EXPECT_EQ(flow.CurrentLevelNumber(), 2);
    EXPECT_TRUE(flow.CurrentLevel()->IsOn());
    // The pig has been carried to the new level's own start tile.
    EXPECT_EQ(flow.Pig()->GetPosition(), flow.CurrentLevelConfig().pigConfig.spawnConfig.position);
    EXPECT_TRUE(flow.levelConfigs[0].level) << "from level 1 to 2 nothing is unloaded";
    EXPECT_TRUE(flow.levelConfigs[2].level->GetGameObject().ActiveSelf()) << "level 3 is preloaded";
    // The start of level 2 is announced after the pass, by the time the transition has ended;
    // before it, heard held just the pass.
    EXPECT_EQ(run.heard, "passed 3;first 3;started;");

    run.Pass(40.0f);
    ASSERT_TRUE(run.harness.RunUntil([&] { return !flow.InTransition(); }, 4.0));
    EXPECT_EQ(flow.CurrentLevelNumber(), 3);
    // The level two back is 3 - 2 = 1, at index 0. Its handle turns false once the level is gone,
    // while level 2, one back, stays.
    EXPECT_FALSE(flow.levelConfigs[0].level) << "level 1 is two back now";
    EXPECT_TRUE(flow.levelConfigs[1].level);
}

} // namespace
