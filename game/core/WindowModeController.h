#pragma once
// Full screen on the desktop: F11 and Alt+Enter switch it, the settings' switch sets it, and the
// choice is kept in the preferences, so the next run opens the way this one was left. Lives on the
// global manager for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class WindowModeController final : public engine::core::Component {
public:
    static WindowModeController* I() { return _instance; }

    // Switches the window and stores the choice.
    void SetFullscreen(bool value);
    bool Fullscreen() const;
    // Raised with the new state, however it changed.
    engine::core::Event<bool> FullscreenChanged;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline WindowModeController* _instance = nullptr;
    bool _applied = false;
};
