/*
 * Declares a SqlSession over one SQLite handle, which the constructor opens and the destructor
 * closes.
 */
#pragma once
#include "server/store/SqlSession.h"

#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One SQLite connection with its prepared statements kept for reuse.
class SqliteConnection final : public SqlSession {
public:
    SqliteConnection(const std::string& path, bool fullSync);
    ~SqliteConnection() override;
    // A copy would finalize the same statements and close the same handle a second time.
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlRows Exec(std::string_view sql, const std::vector<SqlValue>& params = {}) override;
    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    void ExecScript(const char* sql);

private:
    sqlite3* _db = nullptr;
    // Keyed by the exact SQL text; owned here and finalized before the handle closes.
    std::unordered_map<std::string, sqlite3_stmt*> _statements;
};

} // namespace server
