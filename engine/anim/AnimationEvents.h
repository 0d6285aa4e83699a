#pragma once
// The names an object answers to when its clips fire animation events. Components register a handler
// per name, usually with their life token, so that a destroyed component is never called:
//
//     AnimationEvents::Of(GetGameObject()).RegisterEvent("DestroyDog", [this] { DestroyDog(); },
//     LifeToken());
//
// Every handler registered under the event's name runs, in registration order; a handler may register
// or unregister others, which takes effect from the next event on.

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {
class GameObject;
}

namespace engine::anim {

class AnimationEvents final : public core::Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    using OwnerToken = std::shared_ptr<const void>;

    // The object's registry, added on first use.
    static AnimationEvents& Of(core::GameObject& object);

    // Without `owner`, the handler lives as long as this registry.
    void RegisterEvent(std::string name, std::function<void()> handler, const OwnerToken& owner = nullptr);
    void RegisterEvent(std::string name, Handler handler, const OwnerToken& owner = nullptr);
    // Removes every handler registered with this owner.
    void UnregisterEvents(const OwnerToken& owner);

    bool HasReceiver(std::string_view name) const;
    // Runs the handlers for the event's name; returns how many ran. A handler that throws is logged.
    size_t Invoke(const AnimationEvent& event);

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Handler> handler; // shared, so a running handler survives its own removal
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    static bool Alive(const Entry& entry) { return !entry.hasOwner || !entry.owner.expired(); }
    // A handler taken for one event, without its name.
    struct Call {
        std::shared_ptr<Handler> handler;
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    static bool Run(const Call& call, const AnimationEvent& event);

    std::vector<Entry> _entries;
};

} // namespace engine::anim
