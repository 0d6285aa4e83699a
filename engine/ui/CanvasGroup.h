#pragma once
// The group fader: one alpha and two switches for everything on its object and below. Nested groups
// multiply their alphas and AND their switches, up to a group that ignores its parents' groups.
// Disabled groups count for nothing. A group that does not block raycasts lets pointers through to
// what lies underneath; one that is not interactable still catches pointers, but the elements under
// it get no clicks and its controls look disabled.

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

class CanvasGroup final : public core::Component {
public:
    float alpha = 1.0f; // clamped to 0..1 when used
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What an element feels of the groups above it.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool ignoreParents = false; // the groups above this point count for nothing

        // The effect further down the tree, where `inner` adds its own groups.
        Effect Then(const Effect& inner) const;
    };

    // Every group from the object up, its own object's included.
    static Effect Resolve(const core::GameObject& object);
    // The groups on this one object only.
    static Effect OwnEffect(const core::GameObject& object);

    // Resolve for what asks every frame (each control's tint): the groups above the object are found
    // again only when something comes, goes or moves in its root's tree (the root's subtree stamp), or
    // the object has another root, so spawns elsewhere leave them alone; their settings are read at
    // each ask.
    class Chain {
    public:
        Effect Resolve(const core::GameObject& object);

    private:
        Effect Follow() const;

        struct Link {
            const CanvasGroup* group;
            bool lastOnObject;
        };
        std::vector<Link> _links;
        const core::GameObject* _object = nullptr;
        const core::GameObject* _root = nullptr;
        uint64_t _rootStamp = 0;
        uint64_t _generation = 0;
    };
};

} // namespace engine::ui
