/*
 * Lends pooled libpq connections to functions that run SQL, and carries change notices between
 * server instances. Read and Write take a connection, run the work on it and give it back, also
 * when the work throws. The open count covers connections that are idle, lent or being opened; a
 * caller that finds it at capacity waits for a return. Once listening starts, a separate thread
 * holds its own connection outside the pool and reconnects after a loss. Close stops that thread
 * before it empties the pool.
 */
#include "server/store/PostgresBackend.h"

#include "server/core/ApiError.h"
#include "server/store/PostgresConnection.h"

#include <chrono>
#include <libpq-fe.h>
#include <sys/select.h>

namespace server {

PostgresBackend::PostgresBackend(std::string url, size_t connections)
    : _url(std::move(url)), _capacity(connections < 1 ? 1 : connections) {
    // Fail at start, not at the first request, when the database cannot be reached.
    Give(std::make_unique<PostgresConnection>(_url));
    // Counts the connection given just above; Give puts it in the idle list without raising the
    // count.
    _open = 1;
}

PostgresBackend::~PostgresBackend() {
    Close();
}

void PostgresBackend::Close() {
    // Only the first call gets through, so the destructor does nothing after an explicit Close.
    if (_closing.exchange(true))
        return;
    if (_listener.joinable())
        _listener.join();
    std::lock_guard lock(_poolMutex);
    _idle.clear();
}

std::unique_ptr<PostgresConnection> PostgresBackend::Take() {
    std::unique_lock lock(_poolMutex);
    for (;;) {
        if (!_idle.empty()) {
            auto connection = std::move(_idle.back());
            _idle.pop_back();
            return connection;
        }
        // The slot is claimed before the lock is released, so other threads cannot pass the
        // capacity while this one connects, and they can still use the pool meanwhile.
        if (_open < _capacity) {
            ++_open;
            lock.unlock();
            try {
                return std::make_unique<PostgresConnection>(_url);
            } catch (...) {
                // Without giving the slot back, every failed connect would shrink the pool for
                // good.
                lock.lock();
                --_open;
                throw;
            }
        }
        _poolReady.wait(lock);
    }
}

void PostgresBackend::Give(std::unique_ptr<PostgresConnection> connection) {
    {
        std::lock_guard lock(_poolMutex);
        if (connection && connection->Healthy())
            _idle.push_back(std::move(connection));
        else
            --_open; // a broken connection is dropped; the next Take opens a fresh one
    }
    // Either an idle connection or a free slot is now there, which is enough for one waiting Take.
    _poolReady.notify_one();
}

// No BEGIN is sent here, so each statement of the work commits on its own.
void PostgresBackend::Read(const Work& work) {
    auto connection = Take();
    try {
        work(*connection);
    } catch (...) {
        Give(std::move(connection));
        throw;
    }
    Give(std::move(connection));
}

void PostgresBackend::Write(const Work& work) {
    auto connection = Take();
    try {
        connection->ExecScript("BEGIN");
        work(*connection);
        connection->ExecScript("COMMIT");
    } catch (...) {
        // Without the rollback the connection would go back to the pool inside an open
        // transaction. On a lost connection there is nothing to send it to.
        if (connection->Healthy()) {
            try {
                connection->ExecScript("ROLLBACK");
            } catch (...) {
            }
        }
        Give(std::move(connection));
        throw;
    }
    Give(std::move(connection));
}

bool PostgresBackend::Ping() {
    try {
        Read([](SqlSession& session) { session.Exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PostgresBackend::AnnounceChange(const std::string& uid, int64_t version) {
    // Its own transaction, after the write's commit: a NOTIFY inside the write would hold
    // PostgreSQL's notification lock across the commit's disk flush and serialise every writer.
    try {
        Read([&](SqlSession& session) {
            // For uid "u1" at version 7 the payload is "u1 7".
            session.Exec("SELECT pg_notify('bristle_tree', ?)", {uid + " " + std::to_string(version)});
        });
    } catch (const std::exception&) {
    }
}

void PostgresBackend::ListenForChanges(ChangeListener listener) {
    _listener = std::thread([this, listener = std::move(listener)] { ListenLoop(listener); });
}

void PostgresBackend::ListenLoop(const ChangeListener& listener) {
    while (!_closing) {
        // LISTEN belongs to one connection, so it is issued again after each reconnect; notices
        // sent in between do not arrive.
        std::unique_ptr<PostgresConnection> connection;
        try {
            connection = std::make_unique<PostgresConnection>(_url);
            connection->ExecScript("LISTEN bristle_tree");
        } catch (const std::exception&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            continue;
        }
        pg_conn* conn = connection->Raw();
        while (!_closing && connection->Healthy()) {
            int socket = PQsocket(conn);
            fd_set read;
            FD_ZERO(&read);
            FD_SET(socket, &read);
            // Wakes at least every 200 ms to notice a close.
            timeval timeout{0, 200000};
            if (select(socket + 1, &read, nullptr, nullptr, &timeout) < 0)
                break;
            // Takes in what has arrived without blocking, so it is harmless after a timeout;
            // PQnotifies then hands out the parsed notices one by one.
            if (!PQconsumeInput(conn))
                break;
            while (PGnotify* note = PQnotifies(conn)) {
                std::string payload = note->extra ? note->extra : "";
                PQfreemem(note);
                // The version holds no space, so splitting at the last one keeps a uid with spaces
                // whole.
                auto space = payload.rfind(' ');
                if (space == std::string::npos)
                    continue;
                try {
                    listener(payload.substr(0, space), std::stoll(payload.substr(space + 1)));
                } catch (const std::exception&) {
                }
            }
        }
    }
}

} // namespace server
