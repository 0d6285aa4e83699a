/*
 * Each object's state is its parent's Node, copied and then changed by its own rectangle, group
 * and mask, so nothing has to be undone on the way back up. Walk builds the Node of the canvas's
 * own object, and Visit handles what lies below it.
 */
#include "engine/ui/UITreeWalker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {
namespace {

void ApplyMask(core::GameObject& object, UITreeWalker::Node& node) {
    const auto* mask = object.GetComponent<RectMask2D>();
    if (mask == nullptr || !mask->Enabled()) {
        return;
    }
    const math::Rect own = node.draw.ScreenRect();
    // Masks that do not overlap leave an empty clip, which shows nothing and catches nothing.
    node.draw.clip =
        node.draw.clip ? UIDrawState::Intersect(*node.draw.clip, own).value_or(math::Rect(own.x, own.y, 0, 0))
                       : own;
}

void Visit(core::GameObject& object, const UITreeWalker::Node& parent, const UITreeWalker::Visitor& visit) {
    if (!object.ActiveInHierarchy() || object.GetComponent<Canvas>() != nullptr) {
        return;
    }
    UITreeWalker::Node node = parent;
    // An object without a RectTransform passes its parent's placement on unchanged.
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        node.draw.placement = rect->PlaceIn(parent.draw.placement);
    }
    node.groups = parent.groups.Then(CanvasGroup::OwnEffect(object));
    node.draw.alpha = node.groups.alpha;
    // After the placement, because the mask's rectangle is this object's own, and before the
    // visit, so that the mask also clips the graphics on its own object.
    ApplyMask(object, node);
    visit(object, node);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), node, visit);
    }
}

} // namespace

void UITreeWalker::Walk(Canvas& canvas, const Visitor& visit) {
    core::GameObject& root = canvas.GetGameObject();
    if (!root.ActiveInHierarchy() || !canvas.Enabled()) {
        return;
    }
    // The root is set up here because Visit turns away any object with a Canvas, which is how
    // nested canvases are skipped.
    Node node;
    node.draw.placement = canvas.RootPlacement();
    node.draw.scaleFactor = canvas.ScaleFactor();
    node.draw.screenHeight = canvas.ScreenSize().y;
    node.groups = CanvasGroup::Resolve(root);
    node.draw.alpha = node.groups.alpha;
    ApplyMask(root, node);
    visit(root, node);
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Visit(root.Child(i), node, visit);
    }
}

} // namespace engine::ui
