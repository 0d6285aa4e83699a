#pragma once
// Multicast event with zero or more values (the game uses zero or one).
//
// Handlers run in subscription order. A handler added twice runs twice; unsubscribing takes one
// subscription off (the newest matching one, as removing a delegate does). A handler may subscribe or
// unsubscribe anyone while the event is being raised: removed handlers are not called again, even in
// the raise under way, and handlers added during a raise first run on the next raise.

#include "engine/core/Connection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine::core {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Connection Subscribe(Handler handler) { return Add(std::move(handler), {}); }

    // Keyed by object and method, so that Unsubscribe(object, method) finds it again.
    template <class C> Connection Subscribe(C* object, void (C::*method)(Args...)) {
        return Add([object, method](Args... args) { (object->*method)(args...); }, MakeKey(object, method));
    }

    template <class C> bool Unsubscribe(C* object, void (C::*method)(Args...)) {
        const Key key = MakeKey(object, method);
        auto& slots = _state->slots;
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            if (it->alive && it->key.object != nullptr && it->key == key) {
                Remove(*_state, *it);
                Compact(*_state);
                return true;
            }
        }
        return false;
    }

    void Unsubscribe(Connection& connection) { connection.Disconnect(); }

    // Removes every subscription made with this object as the key's owner.
    void UnsubscribeAll(const void* object) {
        for (auto& slot : _state->slots) {
            if (slot.alive && slot.key.object == object) {
                Remove(*_state, slot);
            }
        }
        Compact(*_state);
    }

    void Clear() {
        for (auto& slot : _state->slots) {
            if (slot.alive) {
                Remove(*_state, slot);
            }
        }
        Compact(*_state);
    }

    template <class... A> void Raise(A&&... args) const {
        // Keep the state alive: a handler may destroy the object that owns this event.
        std::shared_ptr<State> state = _state;
        const size_t count = state->slots.size();
        ++state->raising;
        try {
            for (size_t i = 0; i < count; ++i) {
                if (!state->slots[i].alive) {
                    continue;
                }
                // Copy: the handler may add subscriptions, which can move the vector's storage.
                Handler handler = state->slots[i].handler;
                handler(args...);
            }
        } catch (...) {
            --state->raising;
            Compact(*state);
            throw;
        }
        --state->raising;
        Compact(*state);
    }

    template <class... A> void operator()(A&&... args) const { Raise(std::forward<A>(args)...); }

    size_t Count() const { return static_cast<size_t>(_state->live); }
    bool Empty() const { return _state->live == 0; }

private:
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        uint64_t id;
        Key key;
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<Slot> slots;
        uint64_t nextId = 1;
        int raising = 0;
        int live = 0;
    };

    template <class C> static Key MakeKey(C* object, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key::method), "member pointer too large for the key");
        Key key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }

    Connection Add(Handler handler, Key key) {
        const uint64_t id = _state->nextId++;
        _state->slots.push_back(Slot{id, key, std::move(handler), true});
        ++_state->live;
        return Connection(std::weak_ptr<void>(std::static_pointer_cast<void>(_state)), id, &DisconnectById);
    }

    // Only marks (and lets the handler's captures go): callers compact once they are done walking the
    // slots.
    static void Remove(State& state, Slot& slot) {
        slot.alive = false;
        slot.handler = nullptr;
        --state.live;
    }

    // Once the dead outnumber the living: a thousand subscribers leaving one by one (a level's
    // teardown) would otherwise move the whole list a thousand times.
    static void Compact(State& state) {
        if (state.raising == 0 &&
            state.slots.size() - static_cast<size_t>(state.live) > static_cast<size_t>(state.live)) {
            std::erase_if(state.slots, [](const Slot& slot) { return !slot.alive; });
        }
    }

    static void DisconnectById(void* raw, uint64_t id) {
        auto& state = *static_cast<State*>(raw);
        // Slots stay in the order they were added, so their ids ascend.
        const auto slot =
            std::lower_bound(state.slots.begin(), state.slots.end(), id,
                             [](const Slot& other, uint64_t value) { return other.id < value; });
        if (slot != state.slots.end() && slot->id == id && slot->alive) {
            Remove(state, *slot);
        }
        Compact(state);
    }

    std::shared_ptr<State> _state;
};

} // namespace engine::core
