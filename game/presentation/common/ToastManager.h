#pragma once
// Short messages on top of every screen, one at a time and in the order asked for. Each slides in,
// stays toastTime seconds and slides out, all in real time, so toasts play in a paused game too. One
// toast manager lives for the whole run.

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/Toast.h"

#include <deque>
#include <string>

class ToastManager final : public MenuWindow {
public:
    // Raised as a toast starts showing (the interface sound plays its cue by type).
    engine::core::Event<const Toast&> NotificationShown;
    engine::core::WeakRef<engine::ui::Text> text;
    engine::core::WeakRef<engine::ui::RectTransform> mask;
    engine::math::Vector2 yPositions{0.0f, -133.0f}; // x: hidden anchored Y, y: shown anchored Y

    // Also keeps the toasts alive across scene loads.
    void Init(bool startOpenedValue = false) override;

    // Queue a toast; `localizableKey` is looked up when the toast is shown.
    void PlayLocalizedToast(std::string localizableKey, Toast::Type type = Toast::Type::Info);
    void PlayToast(std::string message, Toast::Type type = Toast::Type::Info);

    bool Playing() const { return _playing; }
    size_t QueuedCount() const { return _toastsToPlay.size(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::async::Routine Play(Toast toast);
    engine::tween::Tween SlideMask(float y);

    bool _playing = false;
    std::deque<Toast> _toastsToPlay;
};
