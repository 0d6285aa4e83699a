/*
 * Tests the key-value store kept in an SQLite file: values survive a reopen, a damaged file is
 * moved aside and replaced, and a killed process leaves a whole value behind. Most tests open a
 * store on a file in a private folder, close it and look at what a second store finds there. A
 * counting file system slipped under SQLite measures how often a write waits for the disk. The
 * in-memory store and the device-wide store are checked at the end.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/PlatformError.h"
#include "engine/testing/KilledWriter.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::platform::KeyValueStore;
using engine::platform::MemoryKeyValueStore;
using engine::platform::PlatformError;
namespace fs = std::filesystem;

namespace {

// Gives a test its own folder and the path of a store in it. The file itself is not created, so
// the first store opened there starts from nothing.
class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::temp_directory_path() / ("bristle-kv-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _file = _folder / "device.db";
    }
    void TearDown() override { fs::remove_all(_folder); }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Finds the stores that were moved aside, one entry for each, leaving out their -wal and -shm
    // companions so that the count equals the number of moves.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder)) {
            const std::string name = entry.path().filename().string();
            // The store's log, if it had one, goes aside with it under the same name.
            if (name.starts_with("device.db.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path _folder;
    fs::path _file;
};

// Counts the syncs SQLite asks of the disk, by standing in as the default file system for the
// lifetime of the object and handing every call on to the real one.
class SyncCounter final {
public:
    // Copies the real file system's table and replaces four entries, so calls such as delete or
    // access go straight to the real functions. SQLite allocates szOsFile bytes for an open file,
    // hence room for the wrapper plus the real file behind it. Registering with 1 makes this the
    // default.
    SyncCounter() : _real(sqlite3_vfs_find(nullptr)), _vfs(*_real) {
        _vfs.zName = "bristle-sync-counter";
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &SyncCounter::Open;
        sqlite3_vfs_register(&_vfs, 1);
    }
    // Makes the real file system the default again. A store opened through the counter must be
    // closed before this, since its files still point into this object.
    ~SyncCounter() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    // SQLite holds the address of _vfs, and _vfs holds the address of this object, so a copy would
    // point back at the first one.
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    int Syncs() const { return _syncs; }

private:
    // What SQLite sees as its open file. base has to stay the first member, because SQLite passes
    // a pointer to it and the code casts that back to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        int* syncs;
    };
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<SyncCounter*>(vfs->pAppData);
        auto* wrapped = reinterpret_cast<File*>(file);
        // The real file lives in the same block, right behind the wrapper, in the space the
        // constructor added to szOsFile.
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        wrapped->syncs = &self->_syncs;
        // Passes _real and not vfs: the copy's pAppData points to the counter, where the real
        // function expects its own data.
        const int code = self->_real->xOpen(self->_real, name, wrapped->real, flags, outFlags);
        // SQLite calls xClose after a failed open too if pMethods is set, so a null from the real
        // file must be passed on as null.
        wrapped->base.pMethods = wrapped->real->pMethods != nullptr ? &kMethods : nullptr;
        return code;
    }

    // Entries are matched by position and must keep the order of sqlite3_io_methods. Version 3
    // announces the shared-memory calls, which a write-ahead log needs, and the fetch calls.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
        [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), out, n, at);
        },
        [](sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
            return Real(f)->pMethods->xWrite(Real(f), in, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        [](sqlite3_file* f, int flags) {
            // Counted before the call is passed on, so a sync that fails counts as well. Database
            // and log files opened through one counter add to the same number.
            ++*reinterpret_cast<File*>(f)->syncs;
            return Real(f)->pMethods->xSync(Real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* page) {
            return Real(f)->pMethods->xUnfetch(Real(f), at, page);
        },
    };

    // Must be declared before _vfs, which the constructor initialises by copying what this points
    // to.
    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
    int _syncs = 0;
};

} // namespace

TEST_F(StoreFile, ValuesSurviveCloseAndReopenExactly) {
    // Keys and values that break careless binding: quotes that would end an SQL string, a zero
    // byte in the middle (the length 3 is given because a plain literal would stop at "a"), an
    // empty key, and a value larger than one page.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"save", R"({"worldSaves":[{"levelSaves":[]}],"exitTime":133500000000000000})"},
        {"preferences", ""}, // stored empty is not the same as absent
        {"appleUsername", "Jürgen Groß · Анна · 小猪 · 🐷"},
        {"quote'); DROP TABLE kv; --", "it's \"quoted\"\n\ttabbed"},
        {"nul", std::string("a\0b", 3)},
        {"", "empty key"},
        {"big", std::string(50 * 1024, 'x')},
    };
    {
        KeyValueStore store(_file);
        for (const auto& [key, value] : values) {
            // Written twice so that the second Set has to replace an existing row.
            store.Set(key, "old");
            store.Set(key, value);
        }
    }
    // Opened in two steps here, where the first store used the constructor, so both ways in are
    // covered.
    KeyValueStore store;
    store.Open(_file);
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(store.Has(key)) << key;
        EXPECT_EQ(store.Get(key), value) << key;
    }
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);
}

TEST_F(StoreFile, DeleteRemovesTheKeyForGood) {
    {
        KeyValueStore store(_file);
        store.Set("save", "{}");
        store.Set("preferences", "{}");
        store.Delete("save");
        // Deleting a key that isn't there must pass without an exception.
        store.Delete("never there");
        EXPECT_FALSE(store.Has("save"));
    }
    KeyValueStore store(_file);
    EXPECT_EQ(store.Get("save"), std::nullopt);
    EXPECT_EQ(store.Get("preferences"), "{}");
}

TEST_F(StoreFile, UnreadableFileIsMovedAsideAndAnEmptyStoreStarts) {
    // A file that was never a database, and a real one with its pages overwritten.
    const auto notADatabase = [](const fs::path& file) {
        WriteBytes(file, "{\"save\": \"this is JSON, not SQLite\"}");
    };
    const auto damagedPages = [](const fs::path& file) {
        {
            KeyValueStore store(file);
            // 200 values of 100 bytes make at least 20,000 bytes, enough for the size check below
            // to hold.
            for (int i = 0; i < 200; ++i) {
                store.Set("key" + std::to_string(i), std::string(100, 'v'));
            }
        }
        KeyValueStore{file}; // the next start folds the log into the file, where the damage goes
        std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 8192u);
        // The first 4096 bytes stay intact, so the file still starts like a real database and the
        // damage lies further in.
        for (size_t i = 4096; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(i * 31);
        }
        WriteBytes(file, bytes);
    };
    // Databases of another program or version: a kv table with other columns.
    const auto foreign = [](const char* fixture) {
        // Captures the pointer by value, since the returned lambda outlives the call that made it.
        return [fixture](const fs::path& file) {
            fs::copy_file(fs::path(BRISTLE_TEST_DATA_DIR) / fixture, file,
                          fs::copy_options::overwrite_existing);
        };
    };
    // Lambdas have distinct types, so they are wrapped in std::function to fit one list.
    for (const auto& damage : {std::function<void(const fs::path&)>(notADatabase),
                               std::function<void(const fs::path&)>(damagedPages),
                               std::function<void(const fs::path&)>(foreign("foreign-layout.db")),
                               std::function<void(const fs::path&)>(foreign("foreign-columns.db"))}) {
        // A clean folder for each kind of damage, so the file found aside belongs to this round.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        damage(_file);
        const std::string original = ReadBytes(_file);

        // Must exist before the store, which logs the error while it opens.
        LogCapture log;
        KeyValueStore store(_file);
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(_file.string()));
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(store.MovedAside(), aside[0]);
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(aside[0].string()));
        EXPECT_EQ(ReadBytes(aside[0]), original); // kept as it was, for whoever wants to recover it

        EXPECT_FALSE(store.Has("key0"));
        store.Set("save", "fresh");
        // Reopening the same object also shows that MovedAside tells about the latest open and not
        // about an earlier one.
        store.Close();
        store.Open(_file);
        EXPECT_EQ(store.Get("save"), "fresh");
        EXPECT_FALSE(store.MovedAside().has_value());
    }
}

TEST_F(StoreFile, FailuresThatAreNotDamageThrowAndMoveNothing) {
    // The store does not create missing folders. A wrong path has to surface as an error, not be
    // treated as damage.
    EXPECT_THROW(KeyValueStore(_folder / "no-such-folder" / "device.db"), PlatformError);
    EXPECT_THROW(KeyValueStore{_folder}, PlatformError); // a folder in the way
    EXPECT_TRUE(AsideFiles().empty());

    KeyValueStore closed;
    EXPECT_THROW((void)closed.Get("save"), PlatformError);
    EXPECT_THROW(closed.Set("save", "{}"), PlatformError);
    EXPECT_THROW(closed.Delete("save"), PlatformError);
}

TEST_F(StoreFile, ProcessKilledMidWriteLeavesTheOldOrTheNewValue) {
    // Each value names its generation and is long enough to span many pages, so a torn write shows.
    const auto valueFor = [](int generation) {
        return std::to_string(generation) + ":" +
               std::string(64 * 1024, static_cast<char>('a' + generation % 26));
    };
    // Killed after 20 commits, while the next write is under way.
    ASSERT_TRUE(engine::testing::KilledWriter::Run(
        [&](int generation) {
            // Static, so it is opened on the first call and kept for the later ones; one open
            // store then makes all the commits.
            static KeyValueStore* store = new KeyValueStore(_file); // the child's own, never closed
            store->Set("save", valueFor(generation - 1));
        },
        20));

    // Captures the reopening: a log left by a killed process is normal and must not be reported as
    // damage.
    LogCapture log;
    KeyValueStore store(_file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto value = store.Get("save");
    ASSERT_TRUE(value.has_value());
    const int generation = std::stoi(value->substr(0, value->find(':')));
    EXPECT_GE(generation, 19);
    // Rebuilds the full value from the number in its prefix. A mix of old and new pages would
    // carry the right number but fail here.
    EXPECT_EQ(*value, valueFor(generation));
}

// What the quit spends on the disk: a save is one sync (the run's first, two), where the rollback
// journal took four, and closing the store adds none. The commit is still durable: a process that
// dies right after it leaves the value for the next start.
TEST_F(StoreFile, ASetIsOneSyncAndClosingAddsNone) {
    {
        // An earlier run creates the file and its table, so that work isn't counted below.
        KeyValueStore store(_file);
        store.Set("save", "first run");
        store.Set("preferences", "{}");
    }
    {
        const SyncCounter counter; // before the store, which keeps the file system it opened with
        KeyValueStore store(_file);
        // Taken after opening, so syncs made by the open itself don't matter.
        const int atOpen = counter.Syncs();
        store.Set("save", std::string(64 * 1024, 's'));
        EXPECT_EQ(counter.Syncs(), atOpen + 2); // the run's first commit also starts the log
        store.Set("save", std::string(64 * 1024, 't'));
        EXPECT_EQ(counter.Syncs(), atOpen + 3);
        store.Delete("preferences");
        EXPECT_EQ(counter.Syncs(), atOpen + 4);
        // Closed by hand and not by the end of the block, so the count can still be read
        // afterwards.
        store.Close();
        EXPECT_EQ(counter.Syncs(), atOpen + 4);
    }
    ASSERT_TRUE(engine::testing::KilledWriter::Run(
        [&](int generation) {
            static KeyValueStore* store = new KeyValueStore(_file); // the child's own, never closed
            store->Set("save", "generation " + std::to_string(generation));
        },
        3));
    // The prefix "generation " is 11 characters long, so whichever number was committed last
    // passes. A missing value becomes "" and fails the comparison without an exception.
    EXPECT_EQ(KeyValueStore(_file).Get("save").value_or("").substr(0, 11), "generation ");
}

TEST(MemoryStore, BehavesLikeTheDeviceStoreAndCanFailWrites) {
    MemoryKeyValueStore store;
    store.Set("preferences", "");
    EXPECT_TRUE(store.Has("preferences"));
    EXPECT_EQ(store.Get("preferences"), "");
    store.Delete("preferences");
    EXPECT_EQ(store.Get("preferences"), std::nullopt);

    store.Set("save", "old");
    // A refused write must throw and also leave the old value in place.
    store.SetFailWrites(true);
    EXPECT_THROW(store.Set("save", "new"), PlatformError);
    EXPECT_THROW(store.Delete("save"), PlatformError);
    EXPECT_EQ(store.Get("save"), "old");
}

TEST(DeviceStore, StandsInWithMemoryUntilTheAppSetsOne) {
    KeyValueStore::SetDevice(nullptr);
    KeyValueStore::Device().Set("probe", "1");
    EXPECT_EQ(KeyValueStore::Device().Get("probe"), "1");

    MemoryKeyValueStore device;
    KeyValueStore::SetDevice(&device);
    EXPECT_EQ(&KeyValueStore::Device(), &device);
    EXPECT_FALSE(KeyValueStore::Device().Has("probe"));
    // SetDevice keeps a pointer to the local store, so it has to be taken back before that store
    // goes out of scope.
    KeyValueStore::SetDevice(nullptr);
}
