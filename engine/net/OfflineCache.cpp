/*
 * Keeps two SQLite tables behind one connection: `nodes`, with one row per path, and `pending`, a
 * queue of writes ordered by `seq`. A write goes in through Enqueue, is read back with First or
 * Pending, and stays until Remove is called with its number. Each operation prepares its own
 * Statement, binds, steps and finalizes it on leaving, also when it throws. SQLite failures in
 * these steps come out as std::runtime_error.
 */
#include "engine/net/OfflineCache.h"

#include <sqlite3.h>
#include <stdexcept>

namespace engine::net {

namespace {

// Owns one prepared statement for the length of a scope. Bind indexes start at 1 and column
// indexes at 0, as SQLite has them.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("Cloud cache: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so `text` may go away before the step.
        // An empty string is bound as empty text, not NULL, and so passes the NOT NULL columns.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int64_t value) { sqlite3_bind_int64(stmt, index, value); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        // The byte count keeps text with embedded zeros whole; a NULL column reads as an empty
        // string.
        return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                               : std::string();
    }
};

} // namespace

OfflineCache::OfflineCache(const std::filesystem::path& file) : _file(file) {
    if (sqlite3_open_v2(file.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close.
        const std::string error = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw std::runtime_error("The cloud cache " + file.string() + " cannot be opened: " + error);
    }
    // Another connection's lock is waited out for up to 2 seconds before a statement fails as
    // busy.
    sqlite3_busy_timeout(_db, 2000);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode a lower setting could lose the latest commits in a power cut; FULL syncs the log
    // at every commit.
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL, version INTEGER NOT "
         "NULL)");
    // AUTOINCREMENT keeps a removed number from being given out again, so a late Remove cannot hit
    // a newer write.
    Exec("CREATE TABLE IF NOT EXISTS pending (seq INTEGER PRIMARY KEY AUTOINCREMENT, method TEXT NOT NULL, "
         "path TEXT NOT NULL, body TEXT NOT NULL)");
}

OfflineCache::~OfflineCache() {
    sqlite3_close(_db);
}

void OfflineCache::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("Cloud cache " + _file.string() + ": " + text);
    }
}

void OfflineCache::Fail(const char* action) const {
    throw std::runtime_error(std::string("Cloud cache: ") + action + " failed: " + sqlite3_errmsg(_db));
}

std::optional<OfflineCache::Node> OfflineCache::LoadNode(const std::string& path) const {
    Statement query(_db, "SELECT value, version FROM nodes WHERE path = ?");
    query.Bind(1, path);
    const int step = sqlite3_step(query.stmt);
    // No row is an ordinary result, a path not stored yet; other codes besides a row are errors.
    if (step == SQLITE_DONE) {
        return std::nullopt;
    }
    if (step != SQLITE_ROW) {
        Fail("reading a node");
    }
    return Node{query.Text(0), sqlite3_column_int64(query.stmt, 1)};
}

void OfflineCache::StoreNode(const std::string& path, const Node& node) {
    // The path is the primary key, so storing it again replaces value and version in one
    // statement. The new version is not compared with the old one.
    Statement query(_db,
                    "INSERT INTO nodes (path, value, version) VALUES (?, ?, ?) "
                    "ON CONFLICT(path) DO UPDATE SET value = excluded.value, version = excluded.version");
    query.Bind(1, path);
    query.Bind(2, node.value);
    query.Bind(3, node.version);
    if (sqlite3_step(query.stmt) != SQLITE_DONE) {
        Fail("storing a node");
    }
}

int64_t OfflineCache::Enqueue(const std::string& method, const std::string& path, const std::string& body) {
    Statement query(_db, "INSERT INTO pending (method, path, body) VALUES (?, ?, ?)");
    query.Bind(1, method);
    query.Bind(2, path);
    query.Bind(3, body);
    if (sqlite3_step(query.stmt) != SQLITE_DONE) {
        Fail("queueing a write");
    }
    // `seq` is the table's rowid, so this is the number that Remove takes.
    return sqlite3_last_insert_rowid(_db);
}

std::vector<OfflineCache::Write> OfflineCache::Pending() const {
    Statement query(_db, "SELECT seq, method, path, body FROM pending ORDER BY seq");
    std::vector<Write> writes;
    int step = 0;
    while ((step = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        writes.push_back({sqlite3_column_int64(query.stmt, 0), query.Text(1), query.Text(2), query.Text(3)});
    }
    // The loop also ends on an error; without this check a partly read queue would pass for the
    // whole one.
    if (step != SQLITE_DONE) {
        Fail("reading the queued writes");
    }
    return writes;
}

std::optional<OfflineCache::Write> OfflineCache::First() const {
    Statement query(_db, "SELECT seq, method, path, body FROM pending ORDER BY seq LIMIT 1");
    const int step = sqlite3_step(query.stmt);
    if (step == SQLITE_DONE) {
        return std::nullopt;
    }
    if (step != SQLITE_ROW) {
        Fail("reading the queued writes");
    }
    return Write{sqlite3_column_int64(query.stmt, 0), query.Text(1), query.Text(2), query.Text(3)};
}

void OfflineCache::Remove(int64_t seq) {
    Statement query(_db, "DELETE FROM pending WHERE seq = ?");
    query.Bind(1, seq);
    // Deleting a number that is not there also ends in SQLITE_DONE, so removing twice does no
    // harm.
    if (sqlite3_step(query.stmt) != SQLITE_DONE) {
        Fail("removing a sent write");
    }
}

} // namespace engine::net
