/*
 * Ties the canvases to the frame: it routes input events to the pointer handling, lays the
 * canvases out and draws them through a render overlay. Both connections are tried again each
 * frame until the system they need exists. Layout runs from Draw when the overlay draws and from
 * Render otherwise, and UIEventSystem::Raycast asks for it when marks are pending. Plans are kept
 * per top canvas and found again only when its subtree stamp changes.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITreeWalker.h"

#include <algorithm>

namespace engine::ui {

// Connecting here lets input reach the interface from creation on, without waiting for the next
// BeginFrame.
UISystem::UISystem() {
    ConnectInput();
}

UISystem::~UISystem() = default;

UISystem& UISystem::Current() {
    core::Engine& engine = core::Engine::Current();
    if (auto* existing = engine.GetSystem<UISystem>()) {
        return *existing;
    }
    return engine.AddSystem<UISystem>();
}

UISystem* UISystem::CurrentOrNull() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<UISystem>() : nullptr;
}

bool UISystem::HasScreenSize() const {
    return render::RenderSystem::Current() != nullptr || _screenSize.has_value();
}

math::Vector2 UISystem::ScreenSize() const {
    if (const auto* renderer = render::RenderSystem::Current()) {
        return {static_cast<float>(renderer->Width()), static_cast<float>(renderer->Height())};
    }
    return _screenSize.value_or(Canvas::kDefaultReferenceResolution);
}

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return {};
    }
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine->FindObjectsOfType<Canvas>()) {
        if (canvas->Enabled()) {
            canvases.push_back(canvas);
        }
    }
    // Creation order breaks ties: canvases created with orders 5, 0 and 5 draw second, first and
    // third. Raycast walks this list backwards, so what draws last is hit first.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->CreationIndex() < b->CreationIndex();
    });
    return canvases;
}

void UISystem::UpdateLayout() {
    // Cleared before the pass rather than after, so a mark made while it runs is still there for
    // the next Raycast to see.
    LayoutRebuilder::ClearMarks();
    core::Engine* engine = core::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return;
    }
    // Numbers this pass: a plan last used in pass 6 whose canvas is not reached in pass 7 still
    // says 6, and is dropped at the end.
    ++_pass;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        // A canvas inside another is laid out with it.
        core::GameObject& root = canvas->GetGameObject();
        const core::GameObject* parent = root.Parent();
        if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) {
            continue;
        }
        auto plan = std::find_if(_plans.begin(), _plans.end(),
                                 [&root](const KeptPlan& kept) { return kept.root == &root; });
        if (plan == _plans.end()) {
            plan = _plans.insert(_plans.end(),
                                 {&root, root.SubtreeStamp(), _pass, LayoutRebuilder::PlanFor(root)});
        } else if (plan->stamp != root.SubtreeStamp()) {
            // Stamp and plan are replaced together; a new plan left under the old stamp would be
            // built again on every pass.
            plan->stamp = root.SubtreeStamp();
            plan->plan = LayoutRebuilder::PlanFor(root);
        }
        plan->pass = _pass;
        LayoutRebuilder::Run(plan->plan);
    }
    // A canvas gone, switched off or put under another takes its plan along: its object's address may
    // come back as another object's.
    std::erase_if(_plans, [this](const KeptPlan& kept) { return kept.pass != _pass; });
}

void UISystem::Draw(render::RenderContext& context) {
    // Rectangles are brought up to date first, since the walk places the graphics from them.
    UpdateLayout();
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        UITreeWalker::Walk(*canvas, [&context](core::GameObject& object, const UITreeWalker::Node& node) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (graphic->IsActiveAndEnabled()) {
                    graphic->Draw(context, node.draw);
                }
            }
        });
    }
}

void UISystem::ConnectOverlay() {
    // AfterUpdate calls this every frame, so the flag keeps the one overlay registration instead
    // of making a new one each time.
    if (_overlayConnected) {
        return;
    }
    if (auto* renderer = render::RenderSystem::Current()) {
        _overlay =
            renderer->AddOverlay([this](render::RenderContext& context) { Draw(context); }, kOverlayOrder);
        _overlayConnected = true;
    }
}

void UISystem::ConnectInput() {
    if (_inputConnected) {
        return;
    }
    if (auto* input = input::InputSystem::Current()) {
        _input = input->EventApplied.Subscribe([this](const input::InputEvent& event) {
            switch (event.type) {
            case input::InputEvent::Type::PointerDown:
                _events.PointerDown(event.pointer, event.position);
                break;
            case input::InputEvent::Type::PointerMoved:
                _events.PointerMove(event.pointer, event.position);
                break;
            case input::InputEvent::Type::PointerUp:
                _events.PointerUp(event.pointer, event.position);
                break;
            case input::InputEvent::Type::FocusLost:
                _events.CancelAll();
                break;
            default:
                break;
            }
        });
        _inputConnected = true;
    }
}

void UISystem::BeginFrame() {
    ConnectInput();
}

void UISystem::AfterUpdate() {
    // Tried again here so that an input system added during Update is picked up in the same frame.
    ConnectInput();
    ConnectOverlay();
}

void UISystem::Render() {
    // Without a screen to draw on, or in a frame that is not drawn, the layout still runs once a frame,
    // for pointers and measuring.
    const auto* renderer = render::RenderSystem::Current();
    // When the overlay does draw, Draw runs the layout itself, and running it here too would do
    // the pass twice.
    if (!_overlayConnected || renderer == nullptr || !renderer->Drawing()) {
        UpdateLayout();
    }
}

} // namespace engine::ui
