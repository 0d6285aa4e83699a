#include "engine/physics/TriggerTracker.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine::physics {
namespace {

// Enough for any chain of handlers that end each other's pairs; every round ends at least one pair.
constexpr int kMaxSettleRounds = 64;

} // namespace

TriggerTracker::Key TriggerTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    const uint64_t first = a.InstanceId();
    const uint64_t second = b.InstanceId();
    return {std::min(first, second), std::max(first, second)};
}

void TriggerTracker::Send(Call call, Collider2D& self, Collider2D& other) {
    // The collider's own object hears it, and so does its body's object when the collider sits on a child.
    core::GameObject& own = self.GetGameObject();
    std::vector<core::Component*> targets = own.GetComponents<core::Component>();
    if (Rigidbody2D* body = self.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != &own) {
        for (core::Component* component : body->GetGameObject().GetComponents<core::Component>()) {
            targets.push_back(component);
        }
    }
    for (core::Component* component : targets) {
        // An earlier handler may have destroyed this one; destroyed objects are still in memory until
        // the end of the frame, so the check is safe. Enter and Exit reach switched-off components too,
        // so a component that counts its contacts never misses one ending while it was off.
        if (component->IsDestroyed() || (call == Call::Stay && !component->IsActiveAndEnabled())) {
            continue;
        }
        switch (call) {
        case Call::Enter:
            component->OnTriggerEnter2D(other);
            break;
        case Call::Stay:
            component->OnTriggerStay2D(other);
            break;
        case Call::Exit:
            component->OnTriggerExit2D(other);
            break;
        }
    }
}

void TriggerTracker::Send(Call call, const Contact& contact) {
    Collider2D* a = contact.a.Get();
    Collider2D* b = contact.b.Get();
    if (a == nullptr || b == nullptr) {
        return;
    }
    Send(call, *a, *b);
    Send(call, *b, *a);
}

void TriggerTracker::Deliver(const std::vector<Pair>& touching, const CanTouch& canTouch) {
    for (auto& [key, contact] : _pairs) {
        contact.seen = false;
    }
    for (const auto& [a, b] : touching) {
        auto [it, added] = _pairs.try_emplace(KeyOf(*a, *b));
        if (added) {
            const bool aFirst = a->InstanceId() < b->InstanceId();
            it->second.a = aFirst ? a : b;
            it->second.b = aFirst ? b : a;
        }
        it->second.seen = true;
    }

    std::vector<Key> exits;
    std::vector<Key> enters;
    std::vector<Key> stays;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        const Contact& contact = it->second;
        const bool ending = !contact.seen || contact.broken;
        if (!contact.entered && ending) {
            it = _pairs.erase(it);
            continue;
        }
        (ending ? exits : contact.entered ? stays : enters).push_back(it->first);
        ++it;
    }

    // Handlers may end, add or break pairs at any point, so each call looks its pair up again and the
    // pair is taken out of the table before its Exit runs.
    for (const Key& key : exits) {
        auto it = _pairs.find(key);
        if (it == _pairs.end() || !it->second.entered) {
            continue;
        }
        const Contact contact = it->second;
        _pairs.erase(it);
        Send(Call::Exit, contact);
        // Switched off and on again between two steps while overlapping: it leaves and comes back.
        if (contact.broken && contact.seen && !_pairs.contains(key)) {
            Contact again;
            again.a = contact.a;
            again.b = contact.b;
            again.seen = true;
            _pairs.emplace(key, again);
            enters.push_back(key);
        }
    }
    for (const Key& key : enters) {
        auto it = _pairs.find(key);
        if (it == _pairs.end() || it->second.entered) {
            continue;
        }
        Collider2D* a = it->second.a.Get();
        Collider2D* b = it->second.b.Get();
        if (it->second.broken || a == nullptr || b == nullptr || !canTouch(*a, *b)) {
            _pairs.erase(it);
            continue;
        }
        it->second.entered = true;
        Send(Call::Enter, *a, *b);
        Send(Call::Enter, *b, *a);
    }
    for (const Key& key : stays) {
        auto it = _pairs.find(key);
        if (it == _pairs.end() || it->second.broken) {
            continue;
        }
        Collider2D* a = it->second.a.Get();
        Collider2D* b = it->second.b.Get();
        if (a == nullptr || b == nullptr || !canTouch(*a, *b)) {
            it->second.broken = true; // settled below
            continue;
        }
        Send(Call::Stay, *a, *b);
        Send(Call::Stay, *b, *a);
    }
    SettleExits(canTouch);
}

void TriggerTracker::SettleExits(const CanTouch& canTouch) {
    for (int round = 0; round < kMaxSettleRounds; ++round) {
        std::vector<Key> ended;
        for (auto it = _pairs.begin(); it != _pairs.end();) {
            Contact& contact = it->second;
            Collider2D* a = contact.a.Get();
            Collider2D* b = contact.b.Get();
            if (!contact.broken && a != nullptr && b != nullptr && canTouch(*a, *b)) {
                ++it;
                continue;
            }
            if (!contact.entered) {
                it = _pairs.erase(it);
                continue;
            }
            ended.push_back(it->first);
            ++it;
        }
        if (ended.empty()) {
            return;
        }
        for (const Key& key : ended) {
            auto it = _pairs.find(key);
            if (it == _pairs.end()) {
                continue;
            }
            const Contact contact = it->second;
            _pairs.erase(it);
            Send(Call::Exit, contact);
        }
    }
}

void TriggerTracker::Break(const Collider2D& collider) {
    for (auto& [key, contact] : _pairs) {
        if (key.first == collider.InstanceId() || key.second == collider.InstanceId()) {
            contact.broken = true;
        }
    }
}

void TriggerTracker::Flush(const Collider2D& collider) {
    std::vector<Contact> owed;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first == collider.InstanceId() || it->first.second == collider.InstanceId()) {
            if (it->second.entered) {
                owed.push_back(it->second);
            }
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Contact& contact : owed) {
        Send(Call::Exit, contact);
    }
}

void TriggerTracker::Forget(const Collider2D& collider) {
    std::erase_if(_pairs, [&](const auto& entry) {
        return entry.first.first == collider.InstanceId() || entry.first.second == collider.InstanceId();
    });
}

bool TriggerTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    auto it = _pairs.find(KeyOf(a, b));
    return it != _pairs.end() && it->second.entered && !it->second.broken;
}

} // namespace engine::physics
