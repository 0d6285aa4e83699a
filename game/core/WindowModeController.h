#pragma once
// The desktop window: F11 and Alt+Enter switch full screen, the settings' switch sets it, and the
// choice is kept in the preferences with the window's place and size, so the next run opens the way
// this one was left. Lives on the global manager for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "game/progress/WindowPlacement.h"

#include <optional>

class WindowModeController final : public engine::core::Component {
public:
    static WindowModeController* I() { return _instance; }

    // Switches the window and stores the choice.
    void SetFullscreen(bool value);
    bool Fullscreen() const;
    // Raised with the new state, however it changed.
    engine::core::Event<bool> FullscreenChanged;

    // A size asked for on the command line holds for that run: the kept window is neither applied
    // nor replaced. Set before the global manager starts.
    static void KeepLaunchSize(bool keep) { _keepLaunchSize = keep; }
    // A moved or resized window is kept once it has stayed put this long (a drag moves it every frame).
    static constexpr float kSettleSeconds = 0.5f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FollowWindow();
    void KeepWindow();

    static inline WindowModeController* _instance = nullptr;
    static inline bool _keepLaunchSize = false;
    bool _applied = false;
    std::optional<WindowPlacement> _seen;
    float _steadyFor = 0.0f;
    engine::core::ScopedConnection _quitting;
};
