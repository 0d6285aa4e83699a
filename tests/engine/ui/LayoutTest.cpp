/*
 * Checks that content-driven sizing runs as a pass over the tree: a label's rectangle is fitted to
 * its text, and a second controller on the same object may then clamp the result. LabelScene
 * builds the fitted label, and SizeAfterLayout runs one pass before it reads the size, so a test
 * changes settings first and measures afterwards. Later tests cover wrapping, switched-off or
 * inactive parts, and labels that join or leave the canvas between passes.
 */
#include "UIFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

using namespace ui_test;

namespace {

// The shape of the game's size limiter: clamps its own rectangle, the minimum winning.
class Limiter final : public engine::core::Component, public ILayoutController {
public:
    // A component of zero or less means no limit on that axis, so {50, 0} caps the width and
    // leaves the height free.
    Vector2 maxSize;
    Vector2 minSize;

    void SetLayoutHorizontal() override { Limit(Axis::Horizontal, maxSize.x, minSize.x); }
    void SetLayoutVertical() override { Limit(Axis::Vertical, maxSize.y, minSize.y); }

private:
    // Applies the maximum first and the minimum second, so a minimum above the maximum decides.
    // With max 50 and min 400, a label wider than 50 goes to 50 and then to 400.
    void Limit(Axis axis, float max, float min) {
        RectTransform& rect = RectTransform::Of(GetGameObject());
        // Reads the rectangle afresh on each call, because the minimum has to be tested against
        // the size the maximum may just have set.
        const auto size = [&] { return axis == Axis::Horizontal ? rect.Size().x : rect.Size().y; };
        if (max > 0 && size() > max) {
            rect.SetSizeWithCurrentAnchors(axis, max);
        }
        if (min > 0 && size() < min) {
            rect.SetSizeWithCurrentAnchors(axis, min);
        }
    }
};

struct LabelScene : UIScene {
    LabelScene() {
        label = &GameObject::Create("Label", canvasObject).AddComponent<Text>();
        label->text = "Hello <size=40>world</size>";
        label->fontSize = 20;
        label->wrapping = false;
        fitter = &label->GetGameObject().AddComponent<ContentSizeFitter>();
        fitter->horizontalFit = FitMode::PreferredSize;
        fitter->verticalFit = FitMode::PreferredSize;
    }

    Vector2 SizeAfterLayout() {
        ui.UpdateLayout();
        return label->GetRectTransform().Size();
    }

    Text* label = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

TEST(LayoutTest, FitterSizesTheLabelToItsTextAndALimiterAfterItClampsThat) {
    LabelScene scene;
    const Vector2 fitted = scene.SizeAfterLayout();
    EXPECT_GT(fitted.x, 80.0f);
    EXPECT_GT(fitted.y, 30.0f) << "the line is as high as its largest run";
    EXPECT_FLOAT_EQ(fitted.x,
                    LayoutUtility::GetPreferredSize(scene.label->GetRectTransform(), Axis::Horizontal));

    // Added after the fitter, so it clamps the size the fitter has already written in the same
    // pass.
    auto& limiter = scene.label->GetGameObject().AddComponent<Limiter>();
    limiter.maxSize = {50, 0};
    EXPECT_FLOAT_EQ(scene.SizeAfterLayout().x, 50.0f);
    EXPECT_FLOAT_EQ(scene.SizeAfterLayout().y, fitted.y) << "no limit on this axis";

    // Contradicting limits: the minimum wins.
    limiter.minSize = {400, 0};
    EXPECT_FLOAT_EQ(scene.SizeAfterLayout().x, 400.0f);

    limiter.SetEnabled(false);
    EXPECT_FLOAT_EQ(scene.SizeAfterLayout().x, fitted.x);

    // Longer text, wider label, the next pass.
    scene.label->text += " again";
    EXPECT_GT(scene.SizeAfterLayout().x, fitted.x);
}

TEST(LayoutTest, VerticalFittingSeesTheWidthTheHorizontalPassGave) {
    LabelScene scene;
    const float oneLine = scene.SizeAfterLayout().y;
    scene.label->wrapping = true;
    scene.fitter->horizontalFit = FitMode::Unconstrained;
    // With the fitter off this axis, the width set here has to survive the pass. The text then
    // wraps at 60 units and grows past one and a half times the single line.
    scene.label->GetRectTransform().sizeDelta.x = 60;
    const Vector2 wrapped = scene.SizeAfterLayout();
    EXPECT_FLOAT_EQ(wrapped.x, 60.0f);
    EXPECT_GT(wrapped.y, oneLine * 1.5f);
}

TEST(LayoutTest, InactiveObjectsAndDisabledFittersAreLeftAlone) {
    LabelScene scene;
    scene.label->GetRectTransform().sizeDelta = {10, 10};
    scene.fitter->SetEnabled(false);
    EXPECT_EQ(scene.SizeAfterLayout(), Vector2(10, 10));
    // The fitter is on again but its object goes inactive, so this pass tests the second reason to
    // skip on its own.
    scene.fitter->SetEnabled(true);
    scene.label->GetGameObject().SetActive(false);
    EXPECT_EQ(scene.SizeAfterLayout(), Vector2(10, 10));
    scene.label->GetGameObject().SetActive(true);
    EXPECT_GT(scene.SizeAfterLayout().x, 10.0f);

    // The frame lays out on its own.
    scene.label->GetRectTransform().sizeDelta = {10, 10};
    // No explicit UpdateLayout here: the tick itself has to run the pass that widens the label
    // from 10.
    scene.engine.Tick(1.0 / 60.0);
    EXPECT_GT(scene.label->GetRectTransform().Size().x, 10.0f);
}

TEST(LayoutTest, ThePassKeptFromEarlierFramesFollowsTheTreeAsItChanges) {
    LabelScene scene;
    const float fitted = scene.SizeAfterLayout().x;

    // A fitted label that joins later, under a panel that also came later.
    GameObject& panel = Place("Panel", *scene.canvasObject, {0, 0}, {300, 300});
    auto& late = GameObject::Create("Late", &panel).AddComponent<Text>();
    late.text = "Hello <size=40>world</size>";
    late.fontSize = 20;
    late.wrapping = false;
    late.GetRectTransform().sizeDelta = {10, 10};
    scene.ui.UpdateLayout();
    EXPECT_EQ(late.GetRectTransform().Size(), Vector2(10, 10)) << "no fitter yet";
    late.GetGameObject().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    scene.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(late.GetRectTransform().Size().x, fitted);

    // Moved out of every canvas, it is no longer laid out; the label whose fitter went stays as it was.
    panel.SetParent(nullptr);
    GameObject::Destroy(scene.fitter);
    // The destroyed fitter goes with the frame, so the tick comes before the sizes are reset; a
    // pass inside the tick could otherwise change them first.
    scene.engine.Tick(1.0 / 60.0);
    late.GetRectTransform().sizeDelta = {10, 10};
    scene.label->GetRectTransform().sizeDelta = {10, 10};
    scene.ui.UpdateLayout();
    EXPECT_EQ(late.GetRectTransform().Size(), Vector2(10, 10));
    EXPECT_EQ(scene.label->GetRectTransform().Size(), Vector2(10, 10));
    panel.SetParent(scene.canvasObject);
    scene.ui.UpdateLayout();
    EXPECT_FLOAT_EQ(late.GetRectTransform().Size().x, fitted);
}

} // namespace
