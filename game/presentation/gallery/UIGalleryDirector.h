#pragma once
// Keeps the gallery alive in real time, so it moves in a paused game as the real screens do: closes and
// reopens its windows one after another, plays a toast whenever the queue is idle and sways the scroll
// view from end to end.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/ToastManager.h"

#include <string>
#include <vector>

class UIGalleryDirector final : public engine::core::Component {
public:
    std::vector<engine::core::WeakRef<MenuWindow>> windows;
    engine::core::WeakRef<ToastManager> toasts;
    engine::core::WeakRef<engine::ui::ScrollRect> scroll;
    // Localisation keys of the toasts, played in turn.
    std::vector<std::string> toastKeys;
    // A toast manager moves itself into the scene that survives loads; the gallery's own one must go
    // with the gallery. A run-wide one found in place is left alone.
    engine::core::WeakRef<engine::core::GameObject> ownedToastRoot;

    float windowInterval = 1.5f; // real seconds between one window's change and the next
    float toastPause = 1.0f;     // real seconds between two toasts
    float scrollSeconds = 3.0f;  // one sway from end to end
    float scrollPause = 0.5f;    // real seconds at each end

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::async::Routine CycleWindows();
    engine::async::Routine PlayToasts();
    engine::async::Routine SwayScroll();
};
