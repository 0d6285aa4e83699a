/*
 * Keeps a list of named handlers and runs the ones that match a fired event. Registration appends
 * an entry holding a shared handler and a weak owner token. Invoke first drops entries whose owner
 * has died, then copies the matching ones into Calls and passes each to Run, which checks the
 * owner again. No reference into _entries is used once a handler has started, because handlers may
 * change that list.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine::anim {

AnimationEvents& AnimationEvents::Of(core::GameObject& object) {
    if (auto* existing = object.GetComponent<AnimationEvents>()) {
        return *existing;
    }
    return object.AddComponent<AnimationEvents>();
}

void AnimationEvents::RegisterEvent(std::string name, std::function<void()> handler,
                                    const OwnerToken& owner) {
    // Checked before wrapping: the lambda below would turn an empty function into a non-empty
    // Handler that throws when called.
    if (!handler) {
        return;
    }
    RegisterEvent(std::move(name), Handler([call = std::move(handler)](const AnimationEvent&) { call(); }),
                  owner);
}

void AnimationEvents::RegisterEvent(std::string name, Handler handler, const OwnerToken& owner) {
    if (!handler) {
        return;
    }
    // An empty weak_ptr also reports itself expired, so this flag tells "never had an owner" from
    // "owner has died".
    const bool hasOwner = owner != nullptr;
    _entries.push_back({std::move(name), std::make_shared<Handler>(std::move(handler)), owner, hasOwner});
}

void AnimationEvents::UnregisterEvents(const OwnerToken& owner) {
    if (!owner) {
        return;
    }
    std::erase_if(_entries,
                  [&](const Entry& entry) { return entry.hasOwner && entry.owner.lock() == owner; });
}

bool AnimationEvents::HasReceiver(std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.name == name && Alive(entry); });
}

bool AnimationEvents::Run(const Call& call, const AnimationEvent& event) {
    // An earlier handler may have destroyed the owner of a later one.
    if (call.hasOwner && call.owner.expired()) {
        return false;
    }
    try {
        (*call.handler)(event);
    } catch (const std::exception& failure) {
        core::Log::Error("Animation event \"" + event.functionName + "\" failed: " + failure.what());
    }
    // A handler that threw still counts as run, so Animator::Fire does not also warn of a missing
    // receiver.
    return true;
}

size_t AnimationEvents::Invoke(const AnimationEvent& event) {
    std::erase_if(_entries, [](const Entry& entry) { return !Alive(entry); });
    const Entry* first = nullptr;
    size_t count = 0;
    for (const Entry& entry : _entries) {
        if (entry.name == event.functionName) {
            first = first != nullptr ? first : &entry;
            ++count;
        }
    }
    // Footsteps and the like have one handler: it runs without a list of its own. Either way the
    // handlers are taken before any runs, since a handler may register or unregister others.
    if (count == 1) {
        // Copied out of the entry, since a registration inside the handler can reallocate _entries
        // and leave `first` dangling.
        const Call only{first->handler, first->owner, first->hasOwner};
        return Run(only, event) ? 1 : 0;
    }
    std::vector<Call> matching;
    matching.reserve(count);
    for (const Entry& entry : _entries) {
        if (entry.name == event.functionName) {
            matching.push_back({entry.handler, entry.owner, entry.hasOwner});
        }
    }
    size_t called = 0;
    for (const Call& call : matching) {
        called += Run(call, event) ? 1 : 0;
    }
    return called;
}

} // namespace engine::anim
