/*
 * Checks which object receives a pointer, what a control makes of it, and how groups above a
 * control change both. The Buttons scene overlaps two buttons and counts their clicks; the tests
 * send presses and releases straight to the event router, or queue them as input events that a
 * tick delivers. The last tests leave pointers aside and compare the resolved group state: alpha
 * multiplied down the tree, and a cached chain against a fresh walk.
 */
#include "UIFixture.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITreeWalker.h"

#include <functional>
#include <map>
#include <vector>

using namespace ui_test;

namespace {

// A back button over the lower-left quarter, and a front button on part of it, inside a panel.
struct Buttons : UIScene {
    // Back spans 0..400 by 0..300 and Front 100..200 both ways, so (150, 150) lies in both and
    // (50, 50) in Back alone. Front is created second, which puts it on top.
    Buttons() {
        panel = &Place("Panel", *canvasObject, {0, 0}, {800, 600});
        back = &Panel("Back", *panel, {0, 0}, {400, 300}).GetGameObject().AddComponent<Button>();
        front = &Panel("Front", *panel, {100, 100}, {100, 100}).GetGameObject().AddComponent<Button>();
        back->onClick.Subscribe([this] { ++backClicks; });
        front->onClick.Subscribe([this] { ++frontClicks; });
    }

    // Returns the group already on the object before adding one, so that several calls in one case
    // configure the same group. A plain AddComponent would give the object a second group with its
    // own flags.
    CanvasGroup& GroupOn(GameObject& object) {
        auto* group = object.GetComponent<CanvasGroup>();
        return group != nullptr ? *group : object.AddComponent<CanvasGroup>();
    }

    GameObject* panel = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    int backClicks = 0;
    int frontClicks = 0;
};

struct RoutingCase {
    const char* name;
    std::function<void(Buttons&)> setUp;
    Vector2 at; // canvas units
    int back;
    int front;
};

// A blocked pointer and a disabled control are different outcomes. A group that stops blocking
// raycasts lets the click fall through to Back (1, 0), while a group or button that is merely not
// interactable still catches it, and nobody is clicked (0, 0).
TEST(PointerRoutingTest, TheTopMostRaycastTargetThatGroupsLetThroughTakesTheClick) {
    const Vector2 overFront{150, 150};
    const std::vector<RoutingCase> cases = {
        {"front is on top", [](Buttons&) {}, overFront, 0, 1},
        {"beside the front", [](Buttons&) {}, {50, 50}, 1, 0},
        {"outside both", [](Buttons&) {}, {600, 500}, 0, 0},
        {"front group lets pointers through",
         [](Buttons& b) { b.GroupOn(b.front->GetGameObject()).SetBlocksRaycasts(false); }, overFront, 1, 0},
        {"front group not interactable still catches",
         [](Buttons& b) { b.GroupOn(b.front->GetGameObject()).SetInteractable(false); }, overFront, 0, 0},
        {"front image is no raycast target",
         [](Buttons& b) { b.front->GetComponent<Image>()->raycastTarget = false; }, overFront, 1, 0},
        {"front button switched off", [](Buttons& b) { b.front->interactable = false; }, overFront, 0, 0},
        {"front object inactive", [](Buttons& b) { b.front->GetGameObject().SetActive(false); }, overFront, 1,
         0},
        {"panel group lets everything through",
         [](Buttons& b) { b.GroupOn(*b.panel).SetBlocksRaycasts(false); }, overFront, 0, 0},
        {"panel group not interactable",
         [](Buttons& b) { b.GroupOn(*b.panel).SetInteractable(false); },
         {50, 50},
         0,
         0},
        {"front ignores the panel's group",
         [](Buttons& b) {
             // The panel's group closes both buttons, but Front's own group cuts itself off from
             // it, so Front still takes the click.
             b.GroupOn(*b.panel).SetInteractable(false);
             b.GroupOn(b.front->GetGameObject()).SetIgnoreParentGroups(true);
         },
         overFront, 0, 1},
        {"disabled group counts for nothing",
         [](Buttons& b) {
             // The first call adds the group and switches it off, the second finds that same group
             // and clears its flag. Being disabled, it must not let the pointer through, so Front
             // still gets the click.
             b.GroupOn(b.front->GetGameObject()).SetEnabled(false);
             b.GroupOn(b.front->GetGameObject()).SetBlocksRaycasts(false);
         },
         overFront, 0, 1},
        {"a canvas sorted above covers both",
         [](Buttons&) {
             // This canvas has no button on it: its image alone is enough to take the pointer away
             // from the canvas below.
             auto& top = GameObject::Create("Top");
             top.AddComponent<Canvas>().sortOrder = 5;
             Panel("Cover", top, {0, 0}, {800, 600});
         },
         overFront, 0, 0},
        {"a canvas sorted below does not",
         [](Buttons&) {
             auto& under = GameObject::Create("Under");
             under.AddComponent<Canvas>().sortOrder = -5;
             Panel("Cover", under, {0, 0}, {800, 600});
         },
         overFront, 0, 1},
        {"a later sibling draws and hits above",
         [](Buttons& b) {
             // Added after both buttons under the same parent, so it covers them, and having no
             // handler for the click it leaves both counts at zero.
             Panel("Sheet", *b.panel, {0, 0}, {800, 600});
         },
         overFront, 0, 0},
        {"a mask cuts off what lies outside it",
         [](Buttons& b) {
             // Resized to 120 x 120 from the lower-left corner, the panel keeps only 0..120. Both
             // buttons still contain (150, 150) in their own rectangles, yet the mask rules the
             // point out for each of them.
             b.panel->AddComponent<RectMask2D>();
             b.panel->GetComponent<RectTransform>()->sizeDelta = {120, 120};
         },
         overFront, 0, 0},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case starts the counts at zero and keeps one case's groups, canvases and
        // sizes out of the next.
        Buttons scene;
        c.setUp(scene);
        scene.Click(scene.Screen(c.at.x, c.at.y));
        EXPECT_EQ(scene.backClicks, c.back);
        EXPECT_EQ(scene.frontClicks, c.front);
    }
}

TEST(PointerRoutingTest, AClickNeedsTheUpOverTheSameHandler) {
    Buttons scene;
    // Pressed over Front and released over Back: the release is over a button, but not the pressed
    // one, so neither may count it.
    scene.ui.Events().PointerDown(0, scene.Screen(150, 150));
    scene.ui.Events().PointerUp(0, scene.Screen(50, 50));
    EXPECT_EQ(scene.frontClicks + scene.backClicks, 0);
    EXPECT_FALSE(scene.front->IsPressed()) << "the press ends wherever it is let go";

    // Two fingers at once each click their own button.
    scene.ui.Events().PointerDown(1, scene.Screen(150, 150));
    // Presses are kept apart by pointer number. The releases come in the opposite order to the
    // presses, so tracking just the latest press would fail here.
    scene.ui.Events().PointerDown(2, scene.Screen(50, 50));
    scene.ui.Events().PointerUp(2, scene.Screen(50, 50));
    scene.ui.Events().PointerUp(1, scene.Screen(150, 150));
    EXPECT_EQ(scene.frontClicks, 1);
    EXPECT_EQ(scene.backClicks, 1);

    // An up without a down, and a cancelled press, click nothing.
    scene.ui.Events().PointerUp(3, scene.Screen(150, 150));
    scene.ui.Events().PointerDown(4, scene.Screen(150, 150));
    // Drops the press of pointer 4, so the release that follows is treated like one with no press
    // before it. The count stays at the 1 from the two-finger part.
    scene.ui.Events().CancelAll();
    scene.ui.Events().PointerUp(4, scene.Screen(150, 150));
    EXPECT_EQ(scene.frontClicks, 1);
}

TEST(PointerRoutingTest, PointerEventsOfTheInputSystemReachTheButtons) {
    Buttons scene;
    auto& input = engine::input::InputSystem::Install(scene.engine);
    // Queued events wait for the tick. Press and release arrive in the same frame here and still
    // have to make a full click.
    input.Queue(engine::input::InputEvent::PointerPressed(scene.Screen(150, 150)));
    input.Queue(engine::input::InputEvent::PointerReleased(scene.Screen(150, 150)));
    scene.engine.Tick(1.0 / 60.0);
    EXPECT_EQ(scene.frontClicks, 1);

    // Focus lost mid-press: no click.
    input.Queue(engine::input::InputEvent::PointerPressed(scene.Screen(150, 150)));
    // Queued between press and release, so the order within the frame matters: the loss has to
    // cancel the press before the release is handled.
    input.Queue(engine::input::InputEvent::LostFocus());
    input.Queue(engine::input::InputEvent::PointerReleased(scene.Screen(150, 150)));
    scene.engine.Tick(1.0 / 60.0);
    EXPECT_EQ(scene.frontClicks, 1);
}

TEST(PointerRoutingTest, ButtonsTintWhilePressedAndWhenDisabled) {
    Buttons scene;
    // The image on the button's own object is what gets tinted. The tint is held apart from the
    // image's colour, so state changes never overwrite the red set here.
    Image& image = *scene.front->GetComponent<Image>();
    image.color = Color(1, 0, 0);
    scene.ui.Events().PointerDown(0, scene.Screen(150, 150));
    EXPECT_EQ(image.Tint(), scene.front->colors.pressedColor);
    EXPECT_EQ(image.color, Color(1, 0, 0)) << "the authored colour stays";
    scene.ui.Events().PointerUp(0, scene.Screen(150, 150));
    EXPECT_EQ(image.Tint(), scene.front->colors.normalColor);

    scene.GroupOn(*scene.panel).SetInteractable(false);
    // The group changes without any pointer event, so the button has to notice it during a frame;
    // the tint is compared after one.
    scene.engine.Tick(1.0 / 60.0);
    EXPECT_EQ(image.Tint(), scene.front->colors.disabledColor);
    EXPECT_FALSE(scene.front->IsInteractable());
}

TEST(PointerRoutingTest, TogglesFlipOnClickAndReportOnlyChanges) {
    UIScene scene;
    auto& box = Panel("Box", *scene.canvasObject, {0, 0}, {100, 100});
    auto& toggle = box.GetGameObject().AddComponent<Toggle>();
    auto& mark = Panel("Mark", box.GetGameObject(), {10, 10}, {80, 80});
    // The mark covers 10..90 of the box, including the clicked point, so it is taken out of
    // raycasting and the click lands on the box.
    mark.raycastTarget = false;
    toggle.graphic = &mark;
    std::vector<bool> seen;
    toggle.onValueChanged.Subscribe([&seen](bool on) { seen.push_back(on); });

    // Puts the toggle and its mark into a known off state without adding an entry to the list of
    // reports.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.Enabled());
    scene.Click(scene.Screen(50, 50));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    // The toggle is already on, so this reports nothing. The click after it turns it off, which
    // leaves exactly {true, false} in the list.
    toggle.SetIsOn(true);
    scene.Click(scene.Screen(50, 50));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.interactable = false;
    scene.Click(scene.Screen(50, 50));
    // Still off from the second click: with interactable cleared, the third one neither flips nor
    // reports.
    EXPECT_FALSE(toggle.IsOn());
}

TEST(PointerRoutingTest, GroupAlphaMultipliesDownTheTree) {
    UIScene scene;
    auto& outer = Place("Outer", *scene.canvasObject, {0, 0}, {100, 100});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Place("Inner", outer, {0, 0}, {100, 100});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.4f);
    auto& leaf = Place("Leaf", inner, {0, 0}, {10, 10});
    auto& free = Place("Free", inner, {0, 0}, {10, 10});
    // Ignoring the parents makes this group start afresh, so Free resolves to 0.9 rather than 0.9
    // * 0.4 * 0.5 = 0.18.
    auto& freeGroup = free.AddComponent<CanvasGroup>();
    freeGroup.SetAlpha(0.9f);
    freeGroup.SetIgnoreParentGroups(true);

    std::map<std::string, float> alpha;
    // Collects the alpha the drawing walk hands to each object, keyed by name, so the names in
    // this scene have to differ.
    UITreeWalker::Walk(*scene.canvas, [&alpha](GameObject& object, const UITreeWalker::Node& node) {
        alpha[object.Name()] = node.draw.alpha;
    });
    // 0.5 from Outer times 0.4 from Inner. The walk down the tree and Resolve, which starts from
    // the object, have to agree on it.
    EXPECT_FLOAT_EQ(alpha["Leaf"], 0.2f);
    EXPECT_FLOAT_EQ(alpha["Free"], 0.9f);
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(leaf).alpha, 0.2f);
    // An alpha of 3 counts as 1, so the leaf gets 1 * 0.4 and not 1.2.
    outer.GetComponent<CanvasGroup>()->SetAlpha(3.0f); // clamped
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(leaf).alpha, 0.4f);
}

// A control asks for its groups every frame through a kept chain; whatever happens to the groups above it,
// the chain must answer what a fresh walk up the tree answers.
TEST(PointerRoutingTest, AKeptChainOfGroupsAnswersAsAFreshWalkWhileTheGroupsChange) {
    UIScene scene;
    auto& outer = Place("Outer", *scene.canvasObject, {0, 0}, {100, 100});
    auto& inner = Place("Inner", outer, {0, 0}, {100, 100});
    auto& leaf = Place("Leaf", inner, {0, 0}, {10, 10});
    auto& elsewhere = Place("Elsewhere", *scene.canvasObject, {0, 0}, {100, 100});
    GameObject& elsewhereRoot = GameObject::Create("ElsewhereRoot");
    // Filled in by the step that adds the inner group and used by the steps after it, so the order
    // of the list matters. No step touches it once the frame has removed the group.
    CanvasGroup* innerGroup = nullptr;
    // The steps build on one another: each starts from the tree the previous one left. Between
    // them they change flags, add and remove groups, and move the leaf, then the whole canvas, to
    // other parents.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"no groups", [] {}},
        {"a closed group far up", [&] { outer.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"that group switched off", [&] { outer.GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"and on again, faded",
         [&] {
             outer.GetComponent<CanvasGroup>()->SetEnabled(true);
             outer.GetComponent<CanvasGroup>()->SetAlpha(0.5f);
         }},
        {"a second group on the same object",
         [&] { outer.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"an inner group that ignores the ones above",
         [&] {
             innerGroup = &inner.AddComponent<CanvasGroup>();
             innerGroup->SetIgnoreParentGroups(true);
             innerGroup->SetAlpha(0.25f);
         }},
        {"it stops ignoring them", [&] { innerGroup->SetIgnoreParentGroups(false); }},
        {"switched off while its object is out of play",
         [&] {
             // The group is switched off while its object is already inactive, so a chain that
             // relies on being told of changes could miss this one.
             inner.SetActive(false);
             innerGroup->SetEnabled(false);
         }},
        {"the object is back, the group still off", [&] { inner.SetActive(true); }},
        {"the group on again through its component",
         [&] { static_cast<engine::core::Component*>(innerGroup)->SetEnabled(true); }},
        {"it is destroyed, still there this frame", [&] { GameObject::Destroy(innerGroup); }},
        {"gone after the frame", [&] { scene.engine.Tick(1.0 / 60.0); }},
        {"the control moves out from under them", [&] { leaf.SetParent(&elsewhere); }},
        {"a closed group over its new place",
         [&] { elsewhere.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"and back", [&] { leaf.SetParent(&inner); }},
        {"the outer groups open up",
         [&] {
             // Outer holds two groups by now, one closed to interaction and one not blocking
             // raycasts, so both have to be opened.
             for (CanvasGroup* group : outer.GetComponents<CanvasGroup>()) {
                 group->SetInteractable(true);
                 group->SetBlocksRaycasts(true);
             }
         }},
        {"a closed group on another root",
         [&] { elsewhereRoot.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"the canvas goes under that root", [&] { scene.canvasObject->SetParent(&elsewhereRoot); }},
        {"and is a root again", [&] { scene.canvasObject->SetParent(nullptr); }},
    };
    // Lives across all the steps on purpose. A new chain per step would have nothing stale to hold
    // and the comparison would prove little.
    CanvasGroup::Chain chain;
    for (const auto& [name, step] : steps) {
        step();
        const CanvasGroup::Effect fresh = CanvasGroup::Resolve(leaf);
        // The first ask comes right after a change, the second with nothing changed in between, so
        // both the refreshed and the kept answer are compared.
        for (int ask = 0; ask < 2; ++ask) {
            const CanvasGroup::Effect kept = chain.Resolve(leaf);
            EXPECT_FLOAT_EQ(kept.alpha, fresh.alpha) << name;
            EXPECT_EQ(kept.interactable, fresh.interactable) << name;
            EXPECT_EQ(kept.blocksRaycasts, fresh.blocksRaycasts) << name;
            EXPECT_EQ(kept.ignoreParents, fresh.ignoreParents) << name;
        }
    }
    // Guards against both sides agreeing on a wrong answer. The inner group is gone and the other
    // closed groups are no longer above the leaf, which leaves Outer's opened groups and its alpha
    // of 0.5.
    EXPECT_TRUE(CanvasGroup::Resolve(leaf).interactable);
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(leaf).alpha, 0.5f);
}

} // namespace
