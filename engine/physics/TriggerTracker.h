#pragma once
// Which collider pairs are touching through a trigger, and the enter / stay / exit calls that follow
// from it. The physics system hands it the touching pairs after each step; it compares them with the
// last step and calls the components on both objects. Nothing here runs inside the physics step.
//
// Stay is called from the step after Enter on. A pair whose collider is disabled, destroyed, switched
// to solid or no longer simulated gets its Exit in the same delivery if that happens inside a handler,
// otherwise at the next delivery, or at once when the collider is removed before that.

#include "engine/core/WeakRef.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine::physics {

class Collider2D;

class TriggerTracker final {
public:
    using Pair = std::pair<Collider2D*, Collider2D*>;
    // Whether a tracked pair may still touch now (both take part, a trigger between them, layers collide).
    using CanTouch = std::function<bool(const Collider2D&, const Collider2D&)>;

    // `touching` are the pairs that overlap after this step, in any order, each pair once.
    void Deliver(const std::vector<Pair>& touching, const CanTouch& canTouch);

    // The collider stopped taking part: every pair with it ends.
    void Break(const Collider2D& collider);

    // The collider is going away: the exits it owes are delivered now, while it is still alive.
    void Flush(const Collider2D& collider);
    // Drops the collider's pairs without calls (it is being freed and cannot be handed out).
    void Forget(const Collider2D& collider);

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    size_t PairCount() const { return _pairs.size(); }

private:
    enum class Call { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;

    struct Contact {
        core::WeakRef<Collider2D> a;
        core::WeakRef<Collider2D> b;
        bool entered = false; // Enter was delivered, so an Exit is owed
        bool seen = false;    // found touching in this step
        bool broken = false;  // ended by a change of state, not by moving apart
    };

    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    static void Send(Call call, Collider2D& self, Collider2D& other);
    static void Send(Call call, const Contact& contact);
    void SettleExits(const CanTouch& canTouch);

    // Ordered by the colliders' creation, so delivery order does not depend on addresses.
    std::map<Key, Contact> _pairs;
};

} // namespace engine::physics
