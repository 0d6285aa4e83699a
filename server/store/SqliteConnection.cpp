/*
 * Opens a SQLite database, sets it up and runs SQL on it, giving every column back as text. Exec
 * keeps each prepared statement under its SQL text and resets it before and after use; ExecScript
 * runs scripts without parameters and discards their rows. The handle is opened without SQLite's
 * own mutex, so one connection must not be used by two threads at the same time.
 */
#include "server/store/SqliteConnection.h"

#include <sqlite3.h>
#include <stdexcept>

namespace server {

SqliteConnection::SqliteConnection(const std::string& path, bool fullSync) {
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        // A failed open can still leave a handle that must be closed; the message was copied from
        // it first.
        sqlite3_close(_db);
        throw std::runtime_error("cannot open the database " + path + ": " + message);
    }
    // Writers wait for each other's locks instead of failing at once.
    sqlite3_busy_timeout(_db, 10000);
    // Foreign keys are a setting of each connection, so every one must turn them on for the
    // schema's references to be enforced.
    ExecScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
    ExecScript(fullSync ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=NORMAL;");
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_db);
}

void SqliteConnection::ExecScript(const char* sql) {
    char* error = nullptr;
    // Runs the statements in order and stops at the first that fails.
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + message);
    }
}

SqlRows SqliteConnection::Exec(std::string_view sql, const std::vector<SqlValue>& params) {
    std::string key(sql);
    sqlite3_stmt* statement = nullptr;
    if (auto found = _statements.find(key); found != _statements.end()) {
        statement = found->second;
    } else {
        if (sqlite3_prepare_v2(_db, key.c_str(), static_cast<int>(key.size()), &statement, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(_db));
        _statements.emplace(key, statement);
    }
    // A statement must be reset before it is bound again. Clearing makes a parameter that is not
    // given NULL instead of its value from the last run.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1. Text is bound with SQLITE_TRANSIENT, so SQLite keeps
        // its own copy.
        int index = static_cast<int>(i + 1);
        if (const auto* text = std::get_if<std::string>(&params[i]))
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                              SQLITE_TRANSIENT);
        else if (const auto* number = std::get_if<int64_t>(&params[i]))
            sqlite3_bind_int64(statement, index, *number);
        else
            sqlite3_bind_null(statement, index);
    }
    SqlRows result;
    for (;;) {
        int status = sqlite3_step(statement);
        if (status == SQLITE_DONE)
            break;
        if (status != SQLITE_ROW) {
            // Copied before the reset, which may change the connection's error.
            std::string message = sqlite3_errmsg(_db);
            sqlite3_reset(statement);
            throw std::runtime_error("SQLite: " + message);
        }
        int columns = sqlite3_column_count(statement);
        auto& row = result.Rows.emplace_back();
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.emplace_back();
            } else {
                // The text is fetched before its length, because fetching may convert the value:
                // the integer 42 becomes "42" with 2 bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))));
            }
        }
    }
    // SQLite leaves this count alone on a SELECT, so it means something only after an INSERT,
    // UPDATE or DELETE.
    result.Changed = sqlite3_changes(_db);
    // Ends the statement now, so that a cached one does not hold its read open.
    sqlite3_reset(statement);
    return result;
}

} // namespace server
