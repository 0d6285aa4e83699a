#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine::ui {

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
        effect.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        effect.ignoreParents = effect.ignoreParents || group->ignoreParentGroups;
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
