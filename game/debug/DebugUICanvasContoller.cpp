/*
 * Sets up the single debug canvas and draws it through the debug overlay. Init registers the first
 * canvas, prepares the panel hidden and connects Draw; OnDestroy undoes the connection and the
 * registration. The panel is drawn from here, not by itself.
 */
#include "game/debug/DebugUICanvasContoller.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugGui.h"
#include "engine/debug/DebugOverlay.h"
#include "game/debug/DebugUIController.h"

void DebugUICanvasContoller::Init() {
    // A later canvas removes its own object and leaves the registered one alone; a repeated Init
    // on the registered one does nothing.
    if (Instance() != nullptr && !IsRegistered()) {
        engine::core::GameObject::Destroy(&GetGameObject());
        return;
    }
    if (IsRegistered()) {
        return;
    }
    Register();
    GetGameObject().SetSurvivesSceneLoads();
    _debugUIController = GetGameObject().GetComponentInChildren<DebugUIController>(true);
    openDebugButton.onClick = [this] {
        if (_debugUIController != nullptr) {
            _debugUIController->GetGameObject().SetActive(true);
        }
    };
    if (_debugUIController != nullptr) {
        _debugUIController->Init();
        _debugUIController->GetGameObject().SetActive(false);
    }
    _panel = engine::debug::DebugOverlay::Start().AddPanel([this] { Draw(); });
}

void DebugUICanvasContoller::OnDestroy() {
    _panel.Disconnect();
    Forget();
}

void DebugUICanvasContoller::Draw() {
    const bool panelShown =
        _debugUIController != nullptr && _debugUIController->GetGameObject().ActiveInHierarchy();
    if (!panelShown &&
        engine::debug::DebugGui::CornerButton("##open-debug", openDebugButton.label, {8.0f, 8.0f})) {
        openDebugButton.Click();
    }
    // Called even while the panel is hidden, because its performance overlay can stay up without
    // it.
    if (_debugUIController != nullptr) {
        _debugUIController->Draw();
    }
}
