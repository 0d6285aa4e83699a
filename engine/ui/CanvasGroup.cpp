#include "engine/ui/CanvasGroup.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine::ui {

namespace {

template <class T> void Change(T& setting, T value, uint64_t& stamp) {
    if (setting != value) {
        setting = value;
        ++stamp;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    Change(_alpha, alpha, _settingsStamp);
}

void CanvasGroup::SetInteractable(bool interactable) {
    Change(_interactable, interactable, _settingsStamp);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    Change(_blocksRaycasts, blocks, _settingsStamp);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    Change(_ignoreParentGroups, ignore, _settingsStamp);
}

CanvasGroup::Effect CanvasGroup::Effect::Then(const Effect& inner) const {
    if (inner.ignoreParents) {
        return inner;
    }
    return {alpha * inner.alpha, interactable && inner.interactable, blocksRaycasts && inner.blocksRaycasts,
            ignoreParents};
}

CanvasGroup::Effect CanvasGroup::OwnEffect(const core::GameObject& object) {
    Effect effect;
    // Most objects have no group; asked for every control and graphic up the tree each frame.
    if (object.GetComponent<CanvasGroup>() == nullptr) {
        return effect;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) {
            continue;
        }
        effect.alpha *= std::clamp(group->_alpha, 0.0f, 1.0f);
        effect.interactable = effect.interactable && group->_interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
        effect.ignoreParents = effect.ignoreParents || group->_ignoreParentGroups;
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::Chain::Resolve(const core::GameObject& object) {
    const core::Engine* engine = core::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return CanvasGroup::Resolve(object);
    }
    // Nothing came, went or moved anywhere since the links were checked; else the walk up to the root
    // tells. Everything the links depend on (the objects up to the root and their components) stamps
    // the root when it changes; a root made later at an old root's address starts at a later stamp.
    const uint64_t generation = engine->StructureGeneration();
    // A destroyed group counts for nothing from the moment it is destroyed; within a frame the queue of
    // destroys only grows, and emptying it at the frame's end moves the structure generation.
    const size_t pendingDestroys = engine->PendingDestroyCount();
    if (_object == &object && _generation == generation) {
        if (_settings != _settingsStamp || _pendingDestroys != pendingDestroys) {
            _settings = _settingsStamp;
            _pendingDestroys = pendingDestroys;
            _effect = Follow();
        }
        return _effect;
    }
    _generation = generation;
    _settings = _settingsStamp;
    _pendingDestroys = pendingDestroys;
    const core::GameObject* root = &object;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    if (_object != &object || _root != root || _rootStamp != root->SubtreeStamp()) {
        _object = &object;
        _root = root;
        _rootStamp = root->SubtreeStamp();
        _links.clear();
        for (const core::GameObject* current = &object; current != nullptr; current = current->Parent()) {
            if (current->GetComponent<CanvasGroup>() == nullptr) {
                continue;
            }
            // Groups destroyed in this frame are left out, as later asks would leave them out.
            const std::vector<CanvasGroup*> groups = current->GetComponents<CanvasGroup>();
            for (size_t i = 0; i < groups.size(); ++i) {
                _links.push_back({groups[i], i + 1 == groups.size()});
            }
        }
    }
    _effect = Follow();
    return _effect;
}

CanvasGroup::Effect CanvasGroup::Chain::Follow() const {
    // An object without groups changes nothing, so only the ones with groups are walked.
    Effect effect;
    Effect own;
    for (const Link& link : _links) {
        const CanvasGroup& group = *link.group;
        if (!group.IsDestroyed() && group.Enabled()) {
            own.alpha *= std::clamp(group._alpha, 0.0f, 1.0f);
            own.interactable = own.interactable && group._interactable;
            own.blocksRaycasts = own.blocksRaycasts && group._blocksRaycasts;
            own.ignoreParents = own.ignoreParents || group._ignoreParentGroups;
        }
        if (link.lastOnObject) {
            effect = own.Then(effect);
            if (own.ignoreParents) {
                break;
            }
            own = {};
        }
    }
    return effect;
}

CanvasGroup::Effect CanvasGroup::Resolve(const core::GameObject& object) {
    Effect effect;
    for (const core::GameObject* current = &object; current != nullptr; current = current->Parent()) {
        const Effect own = OwnEffect(*current);
        effect = own.Then(effect);
        if (own.ignoreParents) {
            break;
        }
    }
    return effect;
}

} // namespace engine::ui
