#pragma once
// The window and system events the main loop acts on, in the engine's own words.

namespace engine::runtime {

enum class SystemEvent {
    Quit,        // the window was closed, or the system asks the application to end
    Minimised,   // the window went to the task bar (or the application to the background)
    Restored,    // back from there
    FocusLost,   // another window took the keyboard
    FocusGained, // the keyboard came back
};

} // namespace engine::runtime
