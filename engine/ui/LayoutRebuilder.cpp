/*
 * Splits layout into finding the calls and making them. PlanFor walks the tree once for elements
 * and once for controllers, and Run plays the two lists for each axis, so one plan can serve many
 * passes. A plan holds raw pointers, so it must not outlive the components it lists. The mark is a
 * separate flag that Run neither reads nor clears.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {
namespace {

// One flag for all canvases: it tells that something was marked, not what.
bool g_marked = false;

template <class T>
void Collect(core::GameObject& object, std::vector<LayoutRebuilder::Plan::Call<T>>& calls) {
    for (T* item : object.GetComponents<T>()) {
        // The interfaces do not derive from Component, so the cast finds the object's component
        // side, which Takes needs later.
        if (auto* component = dynamic_cast<core::Component*>(item)) {
            calls.push_back({component, item});
        }
    }
}

void CollectElements(core::GameObject& object, LayoutRebuilder::Plan& plan) {
    // Children go in first, so a parent's calculation can use their results.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CollectElements(object.Child(i), plan);
    }
    for (ILayoutElement* element : object.GetComponents<ILayoutElement>()) {
        auto* component = dynamic_cast<core::Component*>(element);
        // Asked only while planning; a changed answer shows up in the next plan.
        if (component != nullptr && element->CalculatesLayoutInput()) {
            plan.elements.push_back({component, element});
        }
    }
}

void CollectControllers(core::GameObject& object, LayoutRebuilder::Plan& plan) {
    Collect(object, plan.controllers);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CollectControllers(object.Child(i), plan);
    }
}

// Inactive objects (and so everything below them) and disabled components take no part.
bool Takes(const core::Component& component) {
    // The destroyed test comes first and shuts out the other questions.
    return !component.IsDestroyed() && component.IsActiveAndEnabled() &&
           component.GetGameObject().ActiveInHierarchy();
}

} // namespace

LayoutRebuilder::Plan LayoutRebuilder::PlanFor(core::GameObject& root) {
    Plan plan;
    CollectElements(root, plan);
    CollectControllers(root, plan);
    return plan;
}

void LayoutRebuilder::Run(const Plan& plan) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const auto& call : plan.elements) {
            // Checked before each call, so a component switched off earlier in the pass is skipped
            // from then on.
            if (!Takes(*call.component)) {
                continue;
            }
            if (axis == Axis::Horizontal) {
                call.target->CalculateLayoutInputHorizontal();
            } else {
                call.target->CalculateLayoutInputVertical();
            }
        }
        for (const auto& call : plan.controllers) {
            if (!Takes(*call.component)) {
                continue;
            }
            if (axis == Axis::Horizontal) {
                call.target->SetLayoutHorizontal();
            } else {
                call.target->SetLayoutVertical();
            }
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(core::GameObject& root) {
    Run(PlanFor(root));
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
