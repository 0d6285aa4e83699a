/*
 * Runs SQL on one libpq connection and turns the results into SqlRows. Exec prepares a statement
 * the first time it sees its text, then runs it by name with the parameters sent as text;
 * ExecScript sends plain SQL without parameters. Both check the result status and go through Fail,
 * which tells a lost connection from a failed statement by the connection's state. Results sit in
 * an owning pointer, so they are cleared when an error is thrown too.
 */
#include "server/store/PostgresConnection.h"

#include "server/core/ApiError.h"

#include <libpq-fe.h>
#include <memory>
#include <stdexcept>

namespace server {

namespace {
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A failing statement: a lost connection is the service being unavailable, anything else is a fault.
[[noreturn]] void Fail(pg_conn* conn, const PGresult* result) {
    // libpq can return no result at all, and then only the connection holds a message.
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    if (PQstatus(conn) != CONNECTION_OK)
        throw ApiError(503, "unavailable", "The database does not answer.");
    throw std::runtime_error("PostgreSQL: " + message);
}

// `?` placeholders become `$1`, `$2`, ... (the server's SQL never has `?` inside literals).
std::string NumberPlaceholders(std::string_view sql) {
    // "a = ? AND b = ?" becomes "a = $1 AND b = $2".
    std::string out;
    int n = 0;
    for (char c : sql) {
        if (c == '?')
            out += "$" + std::to_string(++n);
        else
            out.push_back(c);
    }
    return out;
}
} // namespace

PostgresConnection::PostgresConnection(const std::string& url) {
    _conn = PQconnectdb(url.c_str());
    if (PQstatus(_conn) != CONNECTION_OK) {
        // libpq's message can repeat the connection string's password; keep only the first line.
        std::string message = PQerrorMessage(_conn);
        // The destructor does not run when a constructor throws, so the handle is released here,
        // after its message was copied.
        PQfinish(_conn);
        _conn = nullptr;
        if (auto end = message.find('\n'); end != std::string::npos)
            message.resize(end);
        throw ApiError(503, "unavailable", "cannot connect to PostgreSQL: " + message);
    }
    ExecScript("SET client_min_messages = warning");
}

PostgresConnection::~PostgresConnection() {
    if (_conn)
        PQfinish(_conn);
}

bool PostgresConnection::Healthy() const {
    // Reads the state libpq last recorded and sends nothing, so a dropped link shows only after
    // some traffic has failed.
    return _conn && PQstatus(_conn) == CONNECTION_OK;
}

void PostgresConnection::ExecScript(const char* sql) {
    Result result(PQexec(_conn, sql));
    // A null result reads as a fatal error here, so it needs no check of its own.
    auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        Fail(_conn, result.get());
}

SqlRows PostgresConnection::Exec(std::string_view sql, const std::vector<SqlValue>& params) {
    std::string key(sql);
    auto found = _prepared.find(key);
    if (found == _prepared.end()) {
        // Entries are added only after a successful prepare and are not removed, so the size gives
        // a fresh name: "s0", then "s1".
        std::string name = "s" + std::to_string(_prepared.size());
        Result prepared(PQprepare(_conn, name.c_str(), NumberPlaceholders(sql).c_str(), 0, nullptr));
        if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
            Fail(_conn, prepared.get());
        found = _prepared.emplace(key, name).first;
    }
    // Sized up front and not grown, because values keeps pointers into these strings until the
    // statement has run.
    std::vector<std::string> texts(params.size());
    // An entry left null is sent as SQL NULL, which is how a nullptr parameter gets through the
    // loop.
    std::vector<const char*> values(params.size(), nullptr);
    for (size_t i = 0; i < params.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&params[i])) {
            values[i] = text->c_str();
        } else if (const auto* number = std::get_if<int64_t>(&params[i])) {
            texts[i] = std::to_string(*number);
            values[i] = texts[i].c_str();
        }
    }
    Result result(PQexecPrepared(_conn, found->second.c_str(), static_cast<int>(params.size()), values.data(),
                                 nullptr, nullptr, 0));
    auto status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        Fail(_conn, result.get());
    SqlRows rows;
    int count = PQntuples(result.get()), columns = PQnfields(result.get());
    rows.Rows.resize(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        auto& row = rows.Rows[static_cast<size_t>(r)];
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result.get(), r, c))
                row.emplace_back();
            else
                row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                             static_cast<size_t>(PQgetlength(result.get(), r, c))));
        }
    }
    // The count comes as text and is empty for commands without one, such as CREATE TABLE. For a
    // SELECT it is the number of rows returned.
    const char* changed = PQcmdTuples(result.get());
    rows.Changed = (changed && *changed) ? std::stoll(changed) : 0;
    return rows;
}

} // namespace server
