#include "engine/platform/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/PlatformError.h"

#include <ctime>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <vector>

namespace engine::platform {
namespace {

// Lets the game wait out another process's write instead of failing at once; the store's writes
// take milliseconds, so this never holds a frame for long in practice.
constexpr int BusyTimeoutMs = 1000;

IKeyValueStore* g_device = nullptr;

// SQLite binds a null pointer as SQL NULL; an empty view must still be the empty text.
const char* TextOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

bool IsUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Current().Now());
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Resets the statement and drops its bindings however the call leaves, so SQLITE_STATIC views never
// outlive the call that bound them.
class StatementUse final {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    void BindText(int index, std::string_view text) {
        sqlite3_bind_text64(_statement, index, TextOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Step() { return sqlite3_step(_statement); }

private:
    sqlite3_stmt* _statement;
};

} // namespace

KeyValueStore::~KeyValueStore() {
    Close();
}

void KeyValueStore::Open(const std::filesystem::path& path) {
    Close();
    _path = path;
    _movedAside.reset();

    std::string error;
    if (TryOpen(error) == OpenResult::Opened) {
        return;
    }
    MoveAside(error);
    if (TryOpen(error) == OpenResult::Opened) {
        return;
    }
    throw PlatformError(_path.string() + ": the key/value store cannot be created: " + error);
}

KeyValueStore::OpenResult KeyValueStore::TryOpen(std::string& error) {
    auto fail = [&](int code) {
        error = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        Close();
        if (!IsUnreadable(code)) {
            throw PlatformError(_path.string() + ": the key/value store cannot be opened: " + error);
        }
        return OpenResult::Unreadable;
    };

    int code =
        sqlite3_open_v2(_path.string().c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        return fail(code);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMs);

    if ((code = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return fail(code);
    }

    // SQLite reads pages lazily, so damage deep in the file would otherwise surface mid-game.
    sqlite3_stmt* check = nullptr;
    if ((code = sqlite3_prepare_v2(_db, "PRAGMA quick_check(1)", -1, &check, nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    code = sqlite3_step(check);
    const auto* verdict = code == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const bool healthy =
        verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        if (code == SQLITE_ROW) {
            error = "integrity check failed";
            Close();
            return OpenResult::Unreadable;
        }
        return fail(code);
    }

    const char* schema = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                         "WITHOUT ROWID;";
    if ((code = sqlite3_exec(_db, schema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    // A kv table of another program or version would fail every statement below: it is set aside
    // like a damaged file.
    std::vector<std::string> columns;
    sqlite3_stmt* layout = nullptr;
    if ((code = sqlite3_prepare_v2(_db, "PRAGMA table_info(kv)", -1, &layout, nullptr)) != SQLITE_OK) {
        return fail(code);
    }
    while ((code = sqlite3_step(layout)) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(layout, 1);
        const auto* type = sqlite3_column_text(layout, 2);
        columns.push_back(std::string(name != nullptr ? reinterpret_cast<const char*>(name) : "") + " " +
                          (type != nullptr ? reinterpret_cast<const char*>(type) : ""));
    }
    sqlite3_finalize(layout);
    if (code != SQLITE_DONE) {
        return fail(code);
    }
    if (columns != std::vector<std::string>{"key TEXT", "value TEXT"}) {
        error = "the kv table has a foreign layout";
        Close();
        return OpenResult::Unreadable;
    }
    // Only a file known to be ours is switched to a write-ahead log, synced at every commit: the
    // commit is durable once Set returns, a torn write is dropped by the next open, and a commit
    // costs one sync where a rollback journal took four (the quit save's own cost). Closing leaves
    // the log for the next open to fold in, so quitting adds no sync. Where the log cannot be made
    // (a read-only folder) the file keeps its rollback journal, so what it holds is still read.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if ((code = sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK &&
        IsUnreadable(code)) {
        return fail(code);
    }
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&_get, "SELECT value FROM kv WHERE key = ?1"},
        {&_set, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                "excluded.value"},
        {&_delete, "DELETE FROM kv WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        if ((code = sqlite3_prepare_v2(_db, sql, -1, statement, nullptr)) != SQLITE_OK) {
            return fail(code);
        }
    }
    // The last run's commits go into the file itself, so the log stays as short as one run's.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return OpenResult::Opened;
}

void KeyValueStore::MoveAside(const std::string& reason) {
    const std::string base = _path.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        throw PlatformError(_path.string() + ": the key/value store is unreadable (" + reason +
                            ") and could not be moved aside: " + ec.message());
    }
    // A journal left beside the old file belongs to it; the new store must not replay it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path side = _path.string() + suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::rename(side, aside.string() + suffix, ec);
        }
    }
    _movedAside = aside;
    core::Log::Error("Key/value store " + _path.string() + " is unreadable (" + reason + "); moved it to " +
                     aside.string() + " and started an empty store.");
}

void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&_get, &_set, &_delete}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

void KeyValueStore::Fail(const char* action) const {
    if (_db == nullptr) {
        throw PlatformError(std::string("key/value store: ") + action + " on a store that is not open");
    }
    throw PlatformError(_path.string() + ": key/value store " + action + " failed: " + sqlite3_errmsg(_db));
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    if (_db == nullptr) {
        Fail("read");
    }
    StatementUse use(_get);
    use.BindText(1, key);
    const int code = use.Step();
    if (code == SQLITE_DONE) {
        return std::nullopt;
    }
    if (code != SQLITE_ROW) {
        Fail("read");
    }
    const auto* text = static_cast<const char*>(sqlite3_column_blob(_get, 0));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(_get, 0));
    return text != nullptr ? std::string(text, size) : std::string();
}

bool KeyValueStore::Has(std::string_view key) const {
    if (_db == nullptr) {
        Fail("read");
    }
    StatementUse use(_get);
    use.BindText(1, key);
    const int code = use.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        Fail("read");
    }
    return code == SQLITE_ROW;
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    if (_db == nullptr) {
        Fail("write");
    }
    StatementUse use(_set);
    use.BindText(1, key);
    use.BindText(2, value);
    if (use.Step() != SQLITE_DONE) {
        Fail("write");
    }
}

void KeyValueStore::Delete(std::string_view key) {
    if (_db == nullptr) {
        Fail("delete");
    }
    StatementUse use(_delete);
    use.BindText(1, key);
    if (use.Step() != SQLITE_DONE) {
        Fail("delete");
    }
}

IKeyValueStore& KeyValueStore::Device() {
    if (g_device == nullptr) {
        static MemoryKeyValueStore fallback;
        static bool warned = false;
        if (!warned) {
            warned = true;
            core::Log::Warning("No device key/value store was set; values are kept in memory only.");
        }
        return fallback;
    }
    return *g_device;
}

void KeyValueStore::SetDevice(IKeyValueStore* store) {
    g_device = store;
}

} // namespace engine::platform
