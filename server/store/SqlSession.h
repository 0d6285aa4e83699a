#pragma once
// One open transaction (or autocommit connection) that runs SQL with `?` placeholders.
// The same SQL text serves SQLite and PostgreSQL; the PostgreSQL side numbers the placeholders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

struct SqlRows {
    // Every column as text, as both databases give it; NULL is an empty optional.
    std::vector<std::vector<std::optional<std::string>>> Rows;
    int64_t Changed = 0;

    bool Empty() const { return Rows.empty(); }
    const std::optional<std::string>& At(size_t row, size_t column) const { return Rows.at(row).at(column); }
    std::string Text(size_t row, size_t column) const { return At(row, column).value_or(""); }
    int64_t Int(size_t row, size_t column) const;
};

enum class SqlDialect { Sqlite, Postgres };

class SqlSession {
public:
    virtual ~SqlSession() = default;
    virtual SqlRows Exec(std::string_view sql, const std::vector<SqlValue>& params = {}) = 0;
    virtual SqlDialect Dialect() const = 0;
};

} // namespace server
