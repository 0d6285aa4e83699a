#pragma once
// Whether the application is in front of the player. The main loop reports what the window and the
// system say (minimised, focus lost, restored, closed, Ctrl+C); listeners hear each change once, since
// one move to the background often arrives as several window events.

#include "engine/core/Event.h"

namespace engine::platform {

class ApplicationLifecycle final {
public:
    core::Event<> WentToBackground;
    core::Event<> CameBack;
    // Raised once per run, also when the application is closed from the background.
    core::Event<> Quitting;

    void NotifyBackground();
    void NotifyForeground();
    // Later background and foreground reports are ignored: windows send focus events while closing.
    void NotifyQuit();

    bool IsInBackground() const { return _inBackground; }
    bool HasQuit() const { return _quit; }

    // Back to a fresh start in front; subscriptions stay.
    void Reset() {
        _inBackground = false;
        _quit = false;
    }

    static ApplicationLifecycle& Current();

private:
    bool _inBackground = false;
    bool _quit = false;
};

} // namespace engine::platform
