#include "engine/platform/ApplicationLifecycle.h"

namespace engine::platform {

// State changes before the raise, so a handler that reports again is not heard twice.
void ApplicationLifecycle::NotifyBackground() {
    if (_quit || _inBackground) {
        return;
    }
    _inBackground = true;
    WentToBackground();
}

void ApplicationLifecycle::NotifyForeground() {
    if (_quit || !_inBackground) {
        return;
    }
    _inBackground = false;
    CameBack();
}

void ApplicationLifecycle::NotifyQuit() {
    if (_quit) {
        return;
    }
    _quit = true;
    Quitting();
}

ApplicationLifecycle& ApplicationLifecycle::Current() {
    static ApplicationLifecycle current;
    return current;
}

} // namespace engine::platform
