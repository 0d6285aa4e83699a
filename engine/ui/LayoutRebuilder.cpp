#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {
namespace {

bool g_marked = false;

template <class T> std::vector<T*> Live(core::GameObject& object) {
    std::vector<T*> result;
    for (T* item : object.GetComponents<T>()) {
        const auto* component = dynamic_cast<const core::Component*>(item);
        if (component != nullptr && component->IsActiveAndEnabled()) {
            result.push_back(item);
        }
    }
    return result;
}

void CalculateInputs(core::GameObject& object, Axis axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CalculateInputs(object.Child(i), axis);
    }
    for (ILayoutElement* element : Live<ILayoutElement>(object)) {
        if (axis == Axis::Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void SetLayouts(core::GameObject& object, Axis axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (ILayoutController* controller : Live<ILayoutController>(object)) {
        if (axis == Axis::Horizontal) {
            controller->SetLayoutHorizontal();
        } else {
            controller->SetLayoutVertical();
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayouts(object.Child(i), axis);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(core::GameObject& root) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& /*rect*/) {
    g_marked = true;
}

bool LayoutRebuilder::AnyMarked() {
    return g_marked;
}

void LayoutRebuilder::ClearMarks() {
    g_marked = false;
}

} // namespace engine::ui
