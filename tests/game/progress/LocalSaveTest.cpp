/*
 * Checks how the local save provider loads, changes, writes and deletes the device save. InitAsync
 * must run first: it reads the text under "save" or makes a new record. Reads and setters then
 * work on that record in memory, and only SaveGame carries it to the store. Most tests use a
 * memory store that can be told to fail, and restart by making another provider over it. The last
 * one kills a real process while it writes to a file, then reads the file back.
 */
#include "ProgressFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/testing/KilledWriter.h"
#include "game/progress/LocalSaveProvider.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::platform::MemoryKeyValueStore;
using engine::platform::ScopedClock;
using namespace std::chrono;

namespace {

// Takes the result on the spot without running a frame loop, so it suits only tasks that finish
// without one, as the local provider's do here.
template <class T> T Now(engine::async::Task<T> task) {
    return task.Result();
}

class LocalSave : public ::testing::Test {
protected:
    // Each call gives a new provider over the same store, so a second one sees only what the first
    // has written.
    LocalSaveProvider Provider() { return LocalSaveProvider(_store, _worlds, 3); }

    engine::platform::ManualClock _clock;
    // Holds on to _clock, so it must be declared after it and is destroyed before it.
    ScopedClock _current{_clock};
    MemoryKeyValueStore _store;
    std::vector<WorldConfig> _worlds = Worlds({2, 2});
};

} // namespace

TEST_F(LocalSave, AFirstStartMakesANewSaveAndWritesNothingUntilSaved) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    const auto save = Now(provider.GetSave());
    ASSERT_TRUE(save);
    // Comparing the texts covers the whole record. The exit times match too, because the manual
    // clock has not moved in between.
    EXPECT_EQ(save->ToText(), Save::CreateNew(_worlds, 3).ToText());
    EXPECT_FALSE(_store.Has("save"));

    // Moves the time so that a refreshed exit time would differ from the old one by five seconds.
    _clock.Advance(seconds(5));
    provider.SaveGame();
    ASSERT_TRUE(_store.Has("save"));
    // Without a tries manager there is nothing live to take in, so even the exit time stays.
    EXPECT_EQ(Save::FromText(*_store.Get("save")).exitTime, save->exitTime);
}

TEST_F(LocalSave, ReadsHandOutTheLiveRecord) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    // The first three changes go through the returned pointers and the fourth through a setter;
    // all must show in the same record.
    Now(provider.GetTutorials())->menuTutorialPassed = true;
    Now(provider.GetWorldSaves())->at(1).levelSaves.at(0).normalStars = 2;
    Now(provider.GetTries())->count = 3;
    provider.SetChallengeLevelStars(0, 1, 3);

    const auto save = Now(provider.GetSave());
    EXPECT_TRUE(save->tutorials.menuTutorialPassed);
    EXPECT_EQ(save->worldSaves[1].levelSaves[0].normalStars, 2);
    EXPECT_EQ(save->tries.count, 3u);
    EXPECT_EQ(save->worldSaves[0].levelSaves[1].challangeStars, 3);

    // A part held across a replacement stays valid: it keeps the old record alive.
    const auto heldTries = Now(provider.GetTries());
    Now(provider.SetSave(std::make_shared<Save>()));
    EXPECT_EQ(heldTries->count, 3u);
}

TEST_F(LocalSave, IndexesOutsideTheListsFail) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    // There are two worlds of two levels, so 0 and 1 are valid and 2 is the first index outside.
    // Negative indexes must fail in the same way.
    EXPECT_THROW(provider.AddLevel(2, LevelSave{}), std::out_of_range);
    EXPECT_THROW(provider.SetNormalLevelStars(0, 2, 1), std::out_of_range);
    EXPECT_THROW(provider.SetNormalLevelAvailable(-1, 0, true), std::out_of_range);
    EXPECT_THROW(provider.SetChallengeLevelAvailable(0, -1, true), std::out_of_range);
    // The unchanged text shows that a refused call leaves no partial change behind.
    EXPECT_EQ(Now(provider.GetSave())->ToText(), Save::CreateNew(_worlds, 3).ToText());
}

TEST_F(LocalSave, ACorruptSaveIsLoggedDeletedAndReplacedByANewOne) {
    // Three kinds of damage: JSON that breaks off, valid JSON that is not an object, and an object
    // with a field of the wrong type.
    for (const char* text : {"{\"worldSaves\": [", "[1, 2]", R"({"tries":{"count":"many"}})"}) {
        _store.Set("save", text);
        _store.Set("preferences", "{}");
        LogCapture log;
        LocalSaveProvider provider = Provider();
        Now(provider.InitAsync());
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Invalid save string format: ") + text))
            << text;
        EXPECT_FALSE(_store.Has("save")) << text;
        EXPECT_EQ(_store.Get("preferences"), "{}") << text; // nothing else goes
        EXPECT_EQ(Now(provider.GetSave())->ToText(), Save::CreateNew(_worlds, 3).ToText()) << text;
        // What the player had is kept beside the store's other keys, not destroyed.
        const std::string aside = "save.unreadable." + std::to_string(FileTime::Now());
        // The key ends in the current time, which is predictable here because the manual clock
        // stands still.
        EXPECT_EQ(_store.Get(aside), text) << text;
        // The next round would use the same key, so a leftover could hide a missing copy.
        _store.Delete(aside);
    }
}

TEST_F(LocalSave, AnUnreadableSaveThatCannotBeSetAsideIsNotDeleted) {
    _store.Set("save", R"({"tries":{"count":"many"}})");
    // The copy to the other key is now what fails. Deleting the original regardless would lose the
    // player's only text.
    _store.SetFailWrites(true);
    LocalSaveProvider provider = Provider();
    // The error leaves InitAsync itself, before any result is asked for.
    EXPECT_THROW((void)provider.InitAsync(), engine::platform::PlatformError);
    _store.SetFailWrites(false);
    EXPECT_EQ(_store.Get("save"), R"({"tries":{"count":"many"}})");
    provider.SaveGame(); // never loaded: writes nothing
    EXPECT_EQ(_store.Get("save"), R"({"tries":{"count":"many"}})");
}

TEST_F(LocalSave, AnEmptyTextIsNoSaveAndNoError) {
    _store.Set("save", "");
    LogCapture log;
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(Now(provider.GetSave()));
}

TEST_F(LocalSave, SavingWithNoRecordDeletesTheStoredSave) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    provider.SetTutorialLevelPassed(true);
    provider.SaveGame();
    ASSERT_TRUE(_store.Has("save"));

    // With no record, reads return null and setters throw. The stored text stays until SaveGame,
    // which then deletes it instead of writing.
    Now(provider.SetSave(nullptr));
    EXPECT_FALSE(Now(provider.GetTutorials()));
    EXPECT_THROW(provider.SetMenuTutorialPassed(true), std::logic_error);
    provider.SaveGame();
    EXPECT_FALSE(_store.Has("save"));

    LocalSaveProvider next = Provider();
    Now(next.InitAsync());
    EXPECT_FALSE(Now(next.GetTutorials())->tutorialLevelPassed);
}

TEST_F(LocalSave, ClearingDeletesTheStoredSaveAndStartsOver) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    provider.SetNormalLevelAvailable(1, 1, true);
    provider.SaveGame();
    provider.ClearSaves();
    EXPECT_FALSE(_store.Has("save"));
    // The flag is false again without another InitAsync, so clearing also replaces the record in
    // memory.
    EXPECT_FALSE(Now(provider.GetWorldSaves())->at(1).levelSaves.at(1).normalAvailable);
}

TEST_F(LocalSave, AFailedWriteKeepsTheStoredSave) {
    LocalSaveProvider provider = Provider();
    Now(provider.InitAsync());
    provider.SaveGame();
    const auto before = _store.Get("save");
    provider.SetTutorialLevelPassed(true);
    _store.SetFailWrites(true);
    // The error reaches the caller, and the store still has the text from before the tutorial
    // change.
    EXPECT_THROW(provider.SaveGame(), engine::platform::PlatformError);
    EXPECT_EQ(_store.Get("save"), before);
}

TEST(LocalSaveOnDisk, AProcessKilledWhileSavingLeavesTheOldOrTheNewSave) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart. The folder is removed first because an earlier
    // process with the same id may have left one.
    const fs::path folder = fs::temp_directory_path() / ("bristle-save-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "device.db";
    const std::vector<WorldConfig> worlds = Worlds({10, 10, 10});

    // Every save differs from the last: stars count up through the levels.
    ASSERT_TRUE(engine::testing::KilledWriter::Run(
        [&](int generation) {
            // The child's own store and provider, opened on its first save and never closed.
            static engine::platform::KeyValueStore* store = new engine::platform::KeyValueStore(file);
            static LocalSaveProvider* provider = [&] {
                auto* made = new LocalSaveProvider(*store, worlds, 3);
                made->InitAsync().Result();
                return made;
            }();
            // Generation 13 puts 13 stars on world 1, level 3. As 3 and 10 share no factor, 30
            // generations in a row reach all 30 levels.
            provider->SetNormalLevelStars(generation % 3, generation % 10, generation);
            provider->SaveGame();
        },
        30));

    LogCapture log;
    engine::platform::KeyValueStore store(file);
    LocalSaveProvider provider(store, worlds, 3);
    provider.InitAsync().Result();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u); // it parsed
    // Star counts are generation numbers, so the highest one found tells which save was the last
    // to reach the file.
    int32_t newest = 0;
    for (const WorldSave& world : provider.GetSave().Result()->worldSaves) {
        for (const LevelSave& level : world.levelSaves) {
            newest = std::max(newest, level.normalStars);
        }
    }
    // At least, not exactly: further saves may have been completed before the kill.
    EXPECT_GE(newest, 30);
    // The file is closed before its folder is removed.
    store.Close();
    fs::remove_all(folder);
}
