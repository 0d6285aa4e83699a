#pragma once
// The shop's button for the day's free tries. Each click while restores are left (and the internet is
// reachable) adds a batch of tries; once the day's restores are used up it wears its exhausted look (a
// gray overlay, faded graphics and a check mark) until they are refilled.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine::platform {
class InternetReachability;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Graphic;
} // namespace engine::ui
class ToastManager;

class FreeTriesButton final : public engine::core::Component {
public:
    static constexpr float ExhaustedAlpha = 0.3f;

    // Found on the same object when not set.
    engine::core::WeakRef<engine::ui::Button> button;
    bool interactable = true;
    engine::core::WeakRef<engine::core::GameObject> grayscaleOverlay;
    engine::core::WeakRef<engine::ui::CanvasGroup> groupFader; // may be absent
    std::vector<engine::core::WeakRef<engine::ui::Graphic>> graphics;
    engine::core::WeakRef<engine::core::GameObject> checkMark;
    // The run's own when not set.
    engine::platform::InternetReachability* reachability = nullptr;
    // The global manager's when not set.
    engine::core::WeakRef<ToastManager> toastManager;

    // Every click, usable or not (the interface sound tells the two apart).
    engine::core::Event<> Clicked;

    void OnClick();
    void SetExhaustedLook(bool value);
    bool ExhaustedLookShown() const { return _exhausted; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _click.Disconnect(); }

private:
    static bool FreeRestorsLeft();
    void PlayToast(const char* key, bool error);

    engine::core::ScopedConnection _click;
    bool _exhausted = false;
};
