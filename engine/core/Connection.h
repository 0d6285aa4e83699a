#pragma once
// A subscription to an Event. Disconnecting takes exactly that one subscription off.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::core {

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> state, uint64_t id, void (*disconnect)(void*, uint64_t))
        : _state(std::move(state)), _id(id), _disconnect(disconnect) {}

    // Safe after the event itself is gone.
    void Disconnect() {
        if (auto state = _state.lock()) {
            _disconnect(state.get(), _id);
        }
        _state.reset();
    }
    bool Connected() const { return !_state.expired() && _id != 0; }
    uint64_t Id() const { return _id; }

private:
    std::weak_ptr<void> _state;
    uint64_t _id = 0;
    void (*_disconnect)(void*, uint64_t) = nullptr;
};

// Disconnects when it goes out of scope, so an owner that dies is never called again.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {} // NOLINT
    ~ScopedConnection() { _connection.Disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::exchange(other._connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    void Disconnect() { _connection.Disconnect(); }
    bool Connected() const { return _connection.Connected(); }

private:
    Connection _connection;
};

// Holds many connections and drops them together (a listener's level stops, its object goes away).
class ConnectionList {
public:
    ConnectionList() = default;
    ~ConnectionList() { DisconnectAll(); }
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;

    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    ConnectionList& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    void DisconnectAll() {
        for (auto& connection : _connections) {
            connection.Disconnect();
        }
        _connections.clear();
    }
    size_t Size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

} // namespace engine::core
