#pragma once
#include "server/store/SqlSession.h"

#include <string>
#include <unordered_map>

struct pg_conn;

namespace server {

// One libpq connection; statements are prepared once per connection and run by name after.
class PostgresConnection final : public SqlSession {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlRows Exec(std::string_view sql, const std::vector<SqlValue>& params = {}) override;
    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    void ExecScript(const char* sql);
    bool Healthy() const;
    pg_conn* Raw() { return _conn; }

private:
    pg_conn* _conn = nullptr;
    std::unordered_map<std::string, std::string> _prepared;
};

} // namespace server
