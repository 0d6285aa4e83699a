#pragma once
// The layout pass over a tree of rectangles. Per axis, horizontal first:
//   1. every layout element's CalculateLayoutInput, children before parents;
//   2. every layout controller's SetLayout, parents before children, on one object in component order.
// Inactive objects and disabled components take no part. The interface runs the pass over every canvas
// once a frame (UISystem); controllers whose settings change mark their rectangle so that the pointer
// routing of the same frame sees the new sizes.

#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine::ui {

class ILayoutController;
class ILayoutElement;

class LayoutRebuilder final {
public:
    // Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root) {
        ForceRebuildLayoutImmediate(root.GetGameObject());
    }
    static void ForceRebuildLayoutImmediate(core::GameObject& root);

    // The calls of a pass over one tree, in the pass's order, whatever is active or enabled now (that is
    // checked as the pass runs). Good until the root's SubtreeStamp moves: finding them walks the whole
    // tree and asks every object for its components, which a frame need not do.
    struct Plan {
        template <class T> struct Call {
            core::Component* component;
            T* target;
        };
        std::vector<Call<ILayoutElement>> elements; // children before parents; only those that calculate
        std::vector<Call<ILayoutController>> controllers; // parents before children
    };
    static Plan PlanFor(core::GameObject& root);
    static void Run(const Plan& plan);
    // Asks for a pass before the next pointer event or draw, over the rectangle's canvas.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Canvases marked since the last pass; cleared by it.
    static bool AnyMarked();
    static void ClearMarks();
};

} // namespace engine::ui
