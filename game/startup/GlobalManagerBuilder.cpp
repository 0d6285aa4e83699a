/*
 * Assembles the persistent object that carries the game-wide services, and the toast display.
 * Build gives GlobalManager its configs and three builder functions, puts each service on a child
 * object and switches the whole tree on last. BuildToasts is one of those functions, and it
 * follows the same order: create inactive, connect, then activate.
 */
#include "game/startup/GlobalManagerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/PlayerAnalyticsManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ToastAudioObserver.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/core/WindowModeController.h"
#include "game/debug/DebugBuilder.h"
#include "game/debug/DebugUICanvasContoller.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/common/UIBuilder.h"
#include "game/progress/SaveManager.h"
#include "game/progress/TriesManager.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/NotificationManager.h"
#include "game/startup/LoaderBuilder.h"

using engine::core::GameObject;

namespace {
// Above the screens, below the loading screen.
constexpr int ToastSortOrder = 900;
} // namespace

GameObject& GlobalManagerBuilder::Build(const CommonConfigs& configs,
                                        engine::platform::IKeyValueStore* store) {
    GameObject& root = GameObject::Create("GlobalManager");
    root.SetActive(false); // services found by the manager's start exist before anything wakes
    auto& manager = root.AddComponent<GlobalManager>();
    manager.commonConfigs = configs;
    // These are functions, not finished objects: the loader, the toasts and the debug tools come
    // into being when one is called with a parent.
    manager.loaderPrefab = [](GameObject& parent) -> GameObject& { return LoaderBuilder::Build(parent); };
    manager.toastManagerPrefab = [](GameObject& parent) -> GameObject& { return BuildToasts(parent); };
    // The canvas starts as it is built, at the debug step of the start-up order.
    manager.debugPrefab = [](GameObject& parent) -> GameObject& {
        GameObject& debug = DebugBuilder::Build(parent);
        // The debug tree may have no such canvas; it is then returned without the Init call.
        if (auto* canvas = debug.GetComponentInChildren<DebugUICanvasContoller>(true)) {
            canvas->Init();
        }
        return debug;
    };

    GameObject::Create("NotificationManager", &root).AddComponent<NotificationManager>();
    // The store goes on unchanged, null included.
    GameObject::Create("SaveManager", &root).AddComponent<SaveManager>(store);
    GameObject::Create("SceneManager", &root).AddComponent<CommonManagers::SceneManager>();
    GameObject::Create("AudioManager", &root).AddComponent<AudioManager>();
    GameObject::Create("TriesManager", &root).AddComponent<TriesManager>();
    GameObject::Create("CloudServicesManager", &root).AddComponent<CloudServicesManager>();
    GameObject::Create("PlayerAnalyticsManager", &root).AddComponent<PlayerAnalyticsManager>();
    GameObject::Create("WindowMode", &root).AddComponent<WindowModeController>();
    // Wakes the services together. A new service belongs above this line, otherwise the others may
    // wake and look for it before it exists.
    root.SetActive(true);
    return root;
}

GameObject& GlobalManagerBuilder::BuildToasts(GameObject& parent) {
    GameObject& root = GameObject::Create("Toasts", &parent);
    // Adding ToastManager to an active object could wake it before its mask and text are set
    // below.
    root.SetActive(false);
    UIBuilder::Canvas(root, ToastSortOrder);
    auto& toasts = root.AddComponent<ToastManager>();
    root.AddComponent<ToastAudioObserver>();

    GameObject& mask = GameObject::Create("Mask", &root);
    auto& maskRect = engine::ui::RectTransform::Of(mask);
    // Both anchors are the same point, the middle of the top edge, so sizeDelta is the plain size
    // of 1100 by 120. With the pivot on the bottom edge, a y of 0 puts the box just above the
    // canvas and -120 brings it fully into view.
    maskRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    maskRect.pivot = {0.5f, 0.0f};
    maskRect.sizeDelta = {1100.0f, 120.0f};
    // The starting height is read from the manager, so the two cannot drift apart.
    maskRect.anchoredPosition = {0.0f, toasts.yPositions.x};
    mask.AddComponent<engine::ui::Image>().color = engine::math::Color(0.12f, 0.1f, 0.14f, 0.92f);
    toasts.mask = &maskRect;

    GameObject& label = GameObject::Create("Text", &mask);
    engine::ui::RectTransform::Of(label).StretchToParent({20.0f, 0.0f});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.fontSize = 40.0f;
    text.alignment = engine::ui::TextAlignment::MiddleCenter;
    text.bestFit = true;
    text.minFontSize = 24.0f;
    toasts.text = &text;

    // Mask and text are both connected by now, so the manager can wake.
    root.SetActive(true);
    return root;
}
