/*
 * Follows the save manager from start-up to quitting, including older saves, failing storage and
 * the change between device and account. The tests start a rig, act through its services or the
 * application lifecycle, and then look at the save in use or at the text in the store or cloud.
 * The two can differ: progress on the device is changed in memory and reaches the store when the
 * game is saved. SignInSequence and SignOutSequence repeat the steps around an account change,
 * because the save manager picks its provider during Init.
 */
#include "ProgressFixture.h"
#include "engine/core/Log.h"
#include "game/progress/LocalSaveProvider.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

using engine::platform::ApplicationLifecycle;
using namespace std::chrono;

namespace {

class SaveManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<Save> CurrentSave() { return ProgressRig::Await(rig.saves->Provider()->GetSave()); }
    std::vector<WorldSave> WorldSaves() { return *ProgressRig::Await(rig.saves->GetWorldSaves()); }
    // Changes only the account. The save manager keeps its present provider until one of the steps
    // in SignInSequence runs.
    void SignIn(const std::string& userId) { rig.auth->user = AuthUser{userId, "Player", {"google.com"}}; }

    // The global manager's sign-in sequence, as far as the progress goes.
    void SignInSequence() {
        if (ProgressRig::Await(rig.saves->HasCloudSave())) {
            // Stores the device progress while the local provider is still in use, since Init
            // replaces it with the cloud one. Changes made after the last save would otherwise be
            // gone at sign-out.
            rig.saves->SaveGame();
            ProgressRig::Await(rig.saves->Init());
            // Init has just loaded another save into triesConfig, so the tries and then the
            // statistics must take over its values.
            rig.tries->Init(rig.triesConfig);
            ProgressRig::Await(rig.statistics->Init());
        } else {
            // The progress stays the same and only moves to the account, so tries and statistics
            // need no new Init.
            ProgressRig::Await(rig.saves->LoadLocalSaveToCloud());
        }
    }
    void SignOutSequence() {
        // Saving comes first, while the provider of the account is still in use. Init then finds
        // no user and goes back to the device save.
        rig.saves->SaveGame();
        rig.auth->user.reset();
        ProgressRig::Await(rig.saves->Init());
        rig.tries->Init(rig.triesConfig);
        ProgressRig::Await(rig.statistics->Init());
    }

    ProgressRig rig;
};

} // namespace

TEST_F(SaveManagerTest, AFirstStartOpensEveryConfiguredLevelButTheFirstClosed) {
    rig.Start();
    rig.InitServices();
    EXPECT_FALSE(rig.saves->paused);
    EXPECT_NE(dynamic_cast<LocalSaveProvider*>(rig.saves->Provider()), nullptr);
    const auto save = CurrentSave();
    ASSERT_EQ(save->worldSaves.size(), 2u);
    EXPECT_EQ(save->worldSaves[0].levelSaves.size(), 3u);
    EXPECT_EQ(save->worldSaves[1].levelSaves.size(), 2u);
    int open = 0;
    for (const WorldSave& world : save->worldSaves) {
        for (const LevelSave& level : world.levelSaves) {
            open += level.normalAvailable ? 1 : 0;
        }
    }
    // The worlds have 3 and 2 levels, so exactly one of five is open, and the next check shows
    // that it is the first.
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalAvailable);
    EXPECT_EQ(save->tries.count, 15u);
    EXPECT_EQ(save->tries.freeRestorsLeft, 3u);
    // A new save stays in memory until the game is saved for the first time, whereas the
    // preferences are stored during start-up.
    EXPECT_FALSE(rig.store.Has("save"));
    EXPECT_TRUE(rig.store.Has("preferences"));
}

TEST_F(SaveManagerTest, AnOlderSaveGainsExactlyTheMissingLevelsAndANewerOneKeepsItsOwn) {
    // The configuration always has worlds of 3 and 2 levels. A stored {5, 1, 4} becomes {5, 2, 4}:
    // the second world gains one level, while the surplus levels and the third world stay.
    const struct {
        std::vector<int> stored;
        std::vector<int> expected;
    } cases[] = {
        {{1}, {3, 2}},
        {{2, 0}, {3, 2}},
        {{5, 1, 4}, {5, 2, 4}},
    };
    for (const auto& c : cases) {
        // Each case needs a store that holds nothing but its own save, so the fixture's rig is
        // never started here.
        ProgressRig fresh;
        Save stored = Save::CreateNew(Worlds(c.stored), 3);
        // Marks progress that must survive the merge; a save rebuilt from the configuration would
        // have 0 stars here.
        stored.worldSaves[0].levelSaves[0].normalStars = 3;
        fresh.store.Set("save", stored.ToText());
        fresh.Start();
        fresh.InitServices();
        const auto save = ProgressRig::Await(fresh.saves->Provider()->GetSave());
        ASSERT_EQ(save->worldSaves.size(), c.expected.size());
        for (size_t w = 0; w < c.expected.size(); ++w) {
            ASSERT_EQ(save->worldSaves[w].levelSaves.size(), static_cast<size_t>(c.expected[w])) << w;
            // Looks at the added levels only, starting behind the stored ones. For {1} that is
            // index 1 in the first world and index 0 in the second, which was not stored at all.
            for (size_t l = w < c.stored.size() ? static_cast<size_t>(c.stored[w]) : 0;
                 l < save->worldSaves[w].levelSaves.size(); ++l) {
                EXPECT_FALSE(save->worldSaves[w].levelSaves[l].normalAvailable);
            }
        }
        EXPECT_EQ(save->worldSaves[0].levelSaves[0].normalStars, 3);
    }
}

TEST_F(SaveManagerTest, LevelNumbersOutsideTheSaveFail) {
    rig.Start();
    rig.InitServices();
    // GetLevelSave counts from 1, so 0 is too low, as is any negative number; world 3 and level
    // 2-3 are just past the end. The last pair holds the smallest int, where subtracting 1 to get
    // an index would overflow.
    for (const auto& [world, level] : {std::pair{0, 1}, {1, 0}, {3, 1}, {2, 3}, {-2147483647 - 1, 1}}) {
        auto read = rig.saves->GetLevelSave(world, level);
        ASSERT_TRUE(read.IsCompleted());
        // The error travels in the finished task and is thrown when the result is read, not by the
        // call itself.
        EXPECT_THROW(read.Result(), std::out_of_range) << world << "-" << level;
    }
    EXPECT_NO_THROW((void)ProgressRig::Await(rig.saves->GetLevelSave(2, 2)));
}

TEST_F(SaveManagerTest, WritesGoToTheSaveWithZeroBasedIndexes) {
    rig.Start();
    rig.InitServices();
    // The setters count from 0 and GetLevelSave counts from 1, so (1, 1) here is read back as (2,
    // 2) below, and (0, 2) as (1, 3).
    rig.saves->SetNormalLevelAvailable(1, 1, true);
    rig.saves->SetNormalLevelStars(1, 1, 2);
    rig.saves->SetChallangeLevelAvailable(0, 2, true);
    rig.saves->SetChallangeLevelStars(0, 2, 3);
    rig.saves->SetTutorialPassed(true);
    rig.saves->SetFirstLevelTutorialPassed(true);
    const LevelSave second = ProgressRig::Await(rig.saves->GetLevelSave(2, 2));
    EXPECT_TRUE(second.normalAvailable);
    EXPECT_EQ(second.normalStars, 2);
    const LevelSave third = ProgressRig::Await(rig.saves->GetLevelSave(1, 3));
    EXPECT_TRUE(third.challangeAvailable);
    EXPECT_EQ(third.challangeStars, 3);
    const auto tutorials = ProgressRig::Await(rig.saves->GetTutorials());
    EXPECT_TRUE(tutorials->tutorialLevelPassed);
    // The one flag that was not set must stay false, which shows that the three setters do not
    // touch each other's value.
    EXPECT_FALSE(tutorials->menuTutorialPassed);
    EXPECT_TRUE(tutorials->firstLevelTutorialPassed);
}

TEST_F(SaveManagerTest, TheBackgroundSavesAndTheReturnRestoresTriesForTheTimeAway) {
    rig.Start();
    rig.InitServices();
    rig.tries->SetTriesCount(10);
    rig.tries->SetTimeUntilRestoration(100);
    // With 10 tries the countdown is already running, so using one leaves it at 100. The
    // half-second tick then takes it to 99.5.
    rig.tries->ConsumeTry();
    rig.engine.Tick(0.5);

    ApplicationLifecycle::Current().NotifyBackground();
    EXPECT_TRUE(rig.saves->paused);
    ASSERT_TRUE(rig.store.Has("save"));
    const Save written = Save::FromText(*rig.store.Get("save"));
    EXPECT_EQ(written.tries.count, 9u);
    EXPECT_FLOAT_EQ(written.tries.timeUntilTryRestor, 99.5f);
    EXPECT_EQ(written.analytics.triesUsed, 1);
    EXPECT_EQ(written.exitTime, FileTime::Now());

    rig.clock.Advance(seconds(1000));
    ApplicationLifecycle::Current().NotifyForeground();
    EXPECT_FALSE(rig.saves->paused);
    // Of the 1000 seconds away, the first 99.5 bring the tenth try and another 600 the eleventh.
    // The remaining 300.5 count towards the next one, which leaves 299.5.
    EXPECT_EQ(rig.tries->Tries(), 11u);
    EXPECT_FLOAT_EQ(rig.tries->TimeUntilRestoration(), 299.5f);
}

TEST_F(SaveManagerTest, QuittingSavesAndAFailedSaveInTheBackgroundIsLoggedNotThrown) {
    rig.Start();
    rig.InitServices();
    rig.saves->SetMenuTutorialPassed(true);
    ApplicationLifecycle::Current().NotifyQuit();
    EXPECT_TRUE(Save::FromText(*rig.store.Get("save")).tutorials.menuTutorialPassed);

    // Resetting after the quit lets the same rig go through a move to the background. The save
    // manager must still hear it, as the logged error shows.
    ApplicationLifecycle::Current().Reset();
    rig.store.SetFailWrites(true);
    engine::core::LogCapture log;
    ApplicationLifecycle::Current().NotifyBackground();
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1u);
    // A failed write must leave the earlier text whole, not empty or cut short.
    EXPECT_TRUE(Save::FromText(*rig.store.Get("save")).tutorials.menuTutorialPassed);
}

TEST_F(SaveManagerTest, ASaveThatCouldNotBeReadIsNeverOverwrittenOrDeleted) {
    rig.Start();
    rig.InitServices();
    rig.saves->SetNormalLevelStars(0, 0, 3);
    rig.saves->SaveGame();
    const std::string stored = *rig.store.Get("save");

    // A restart whose read of the save fails once, a locked database say: start-up stops there.
    rig.Start();
    rig.store.FailReadsOf("save");
    // The save manager waits for the account services, so these must be ready before its Init can
    // get as far as the failing read.
    ProgressRig::Await(rig.cloudServices->Init());
    auto init = rig.saves->Init();
    ASSERT_TRUE(init.IsFaulted());
    EXPECT_TRUE(rig.saves->paused);
    // The store works again from here, so nothing but the save manager's own restraint can keep
    // the text unchanged below.
    rig.store.ClearFailReads();

    // The player gives up: the move to the background and the quit must leave the save alone.
    engine::core::LogCapture log;
    ApplicationLifecycle::Current().NotifyBackground();
    ApplicationLifecycle::Current().NotifyQuit();
    // Saving now would put a state that was never loaded over the player's progress. After a
    // failed Init the save manager therefore has to leave the key alone.
    EXPECT_EQ(rig.store.Get("save"), stored);

    // And the next start finds the progress.
    rig.Start();
    rig.InitServices();
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalStars, 3);
}

// A save that lost its world list must not lock the player out: the first level is always open.
TEST_F(SaveManagerTest, ASaveWithoutWorldsStillOpensTheFirstLevel) {
    // An empty object is a readable save with no worlds, so start-up adds all five configured
    // levels. Added levels are normally closed, and the very first is the exception.
    rig.store.Set("save", "{}");
    rig.Start();
    rig.InitServices();
    EXPECT_TRUE(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalAvailable);
    EXPECT_FALSE(ProgressRig::Await(rig.saves->GetLevelSave(1, 2)).normalAvailable);
    EXPECT_FALSE(ProgressRig::Await(rig.saves->GetLevelSave(2, 1)).normalAvailable);
}

TEST_F(SaveManagerTest, PreparationWaitsForTheAccountServices) {
    rig.Start();
    // InitServices is avoided on purpose, since it would prepare the account services first and
    // leave nothing to wait for.
    auto init = rig.saves->Init();
    rig.engine.Tick(0.1);
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_TRUE(rig.saves->paused);
    ProgressRig::Await(rig.cloudServices->Init());
    // The waiting task goes on in a frame of the engine, so it needs this tick after the account
    // services are ready.
    rig.engine.Tick(0.1);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_FALSE(rig.saves->paused);
}

TEST_F(SaveManagerTest, SigningInWithACloudSaveShowsItAndSigningOutBringsTheLocalOneBack) {
    Save cloudSave = Save::CreateNew(rig.worlds, 3);
    cloudSave.worldSaves[1].levelSaves[1].normalStars = 3;
    rig.cloud.saves["uid-1"] = cloudSave.ToText();
    rig.Start();
    rig.InitServices();
    // Deliberately not saved here: the SaveGame inside SignInSequence has to store it, or the 1
    // expected after signing out would be missing.
    rig.saves->SetNormalLevelStars(0, 0, 1);

    SignIn("uid-1");
    SignInSequence();
    EXPECT_EQ(dynamic_cast<LocalSaveProvider*>(rig.saves->Provider()), nullptr);
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(2, 2)).normalStars, 3);
    // The device has 1 star here and the cloud 0, so reading 0 shows that the two saves are not
    // merged.
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalStars, 0);
    EXPECT_TRUE(ProgressRig::Await(rig.saves->HasCloudSave())); // answered without a second look
    EXPECT_EQ(rig.cloud.checks, 1);

    SignOutSequence();
    EXPECT_NE(dynamic_cast<LocalSaveProvider*>(rig.saves->Provider()), nullptr);
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalStars, 1);
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(2, 2)).normalStars, 0);
}

TEST_F(SaveManagerTest, SigningInWithoutACloudSaveMovesTheLocalSaveToTheAccount) {
    rig.Start();
    rig.InitServices();
    rig.saves->SetNormalLevelStars(0, 0, 2);
    rig.saves->SaveGame();
    // The clock stands still during this test, so even the exit time in the text stays equal and
    // the complete texts can be compared.
    const std::string before = CurrentSave()->ToText();

    SignIn("uid-2");
    EXPECT_FALSE(ProgressRig::Await(rig.saves->HasCloudSave()));
    SignInSequence();
    EXPECT_EQ(CurrentSave()->ToText(), before);
    EXPECT_EQ(rig.cloud.saves.at("uid-2"), before);
    // The device copy is removed after the move, so the progress exists once, in the account.
    EXPECT_FALSE(rig.store.Has("save"));

    // Only the device save can be handed over.
    auto again = rig.saves->LoadLocalSaveToCloud();
    ASSERT_TRUE(again.IsFaulted());
    try {
        again.Result();
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "No local save provider");
    }
    EXPECT_EQ(rig.cloud.saves.at("uid-2"), before);

    // Signed out afterwards, the device starts over.
    SignOutSequence();
    EXPECT_EQ(ProgressRig::Await(rig.saves->GetLevelSave(1, 1)).normalStars, 0);
}

TEST_F(SaveManagerTest, NobodySignedInHasNoCloudSave) {
    rig.Start();
    rig.InitServices();
    EXPECT_FALSE(ProgressRig::Await(rig.saves->HasCloudSave()));
    // Without a user the answer is known at once; asking the backend would need a user id to look
    // up.
    EXPECT_EQ(rig.cloud.checks, 0);
}

TEST_F(SaveManagerTest, PreferencesAreReachedThroughTheOneSaveManager) {
    rig.Start();
    rig.InitServices();
    // Preferences are written to the store straight away, without the SaveGame that progress on
    // the device needs.
    SaveManager::Preferences().SetRated(true);
    EXPECT_TRUE(Preferences::FromText(*rig.store.Get("preferences")).rated);
}

TEST_F(SaveManagerTest, PlayTimeCountsOnlyInFrontAndTriesUsedCountEachTry) {
    Save stored = Save::CreateNew(rig.worlds, 3);
    stored.analytics = {100.0f, 7};
    rig.store.Set("save", stored.ToText());
    rig.Start();
    rig.InitServices();
    EXPECT_FLOAT_EQ(rig.statistics->PlayTime(), 100.0f);
    EXPECT_EQ(rig.statistics->TriesUsed(), 7);

    rig.engine.Tick(0.5);
    rig.engine.Tick(0.5);
    ApplicationLifecycle::Current().NotifyBackground();
    rig.engine.Tick(0.5); // the loop may still run while minimised
    rig.engine.Tick(30.0);
    ApplicationLifecycle::Current().NotifyForeground();
    rig.engine.Tick(0.25);
    // The 100 stored seconds plus 0.5, 0.5 and 0.25 make 101.25; the 30.5 seconds in the
    // background do not count.
    EXPECT_FLOAT_EQ(rig.statistics->PlayTime(), 101.25f);

    rig.tries->ConsumeTry();
    // A sign-in or sign-out runs Init again: one subscription, totals reloaded from the save.
    rig.saves->SaveGame();
    ProgressRig::Await(rig.statistics->Init());
    rig.tries->ConsumeTry();
    // Seven stored tries and one before the save make 8, and the one after the second Init makes
    // 9. A subscription left over from the first Init would count the last try twice and give 10.
    EXPECT_EQ(rig.statistics->TriesUsed(), 9);
    EXPECT_FLOAT_EQ(rig.statistics->PlayTime(), 101.25f);
}
