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

size_t AnimationEvents::Invoke(const AnimationEvent& event) {
    std::erase_if(_entries, [](const Entry& entry) { return !Alive(entry); });
    std::vector<Entry> matching;
    for (const Entry& entry : _entries) {
        if (entry.name == event.functionName) {
            matching.push_back(entry);
        }
    }
    size_t called = 0;
    for (const Entry& entry : matching) {
        // An earlier handler may have destroyed the owner of a later one.
        if (!Alive(entry)) {
            continue;
        }
        ++called;
        try {
            (*entry.handler)(event);
        } catch (const std::exception& failure) {
            core::Log::Error("Animation event \"" + event.functionName + "\" failed: " + failure.what());
        }
    }
    return called;
}

} // namespace engine::anim
