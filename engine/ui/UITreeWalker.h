#pragma once
// Walks one canvas's tree in drawing order (an object, then its children in order), placing every
// rectangle on the way down and carrying the canvas groups and masks above it, so that drawing and
// pointer routing see the same thing. Inactive objects and what lies below them are skipped; a
// canvas further down is left to its own walk.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <functional>

namespace engine::ui {

class Canvas;

class UITreeWalker final {
public:
    struct Node {
        UIDrawState draw; // alpha is the groups' alpha
        CanvasGroup::Effect groups;
    };
    using Visitor = std::function<void(core::GameObject& object, const Node& node)>;

    static void Walk(Canvas& canvas, const Visitor& visit);
};

} // namespace engine::ui
