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
    float Alpha() const { return _alpha; } // clamped to 0..1 when used
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // Moves whenever any group's settings change or a group starts or stops counting (switched on or
    // off), so that what was worked out from the groups may be kept while it stands.
    static uint64_t SettingsStamp() { return _settingsStamp; }
    // Also heard while the object is out of play, where the component's own hooks are not called.
    void SetEnabled(bool enabled) {
        if (enabled != Enabled()) {
            ++_settingsStamp;
        }
        Component::SetEnabled(enabled);
    }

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
    // the object has another root, so spawns elsewhere leave them alone; their settings are read again
    // only when a group's settings changed or something was destroyed.
    class Chain {
    public:
        Effect Resolve(const core::GameObject& object);
        // The next ask works it all out again.
        void Forget() { _object = nullptr; }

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
        uint64_t _settings = 0;
        size_t _pendingDestroys = 0;
        Effect _effect;
    };

protected:
    // For a switch through the component's own SetEnabled.
    void OnEnable() override { ++_settingsStamp; }
    void OnDisable() override { ++_settingsStamp; }

private:
    static inline uint64_t _settingsStamp = 1;
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine::ui
