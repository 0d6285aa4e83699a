#pragma once
// Turns SDL's events into InputEvents for the main loop, and opens and closes game controllers as
// they are plugged in and out. Only this class's source sees SDL.
//
// SDL reports the mouse in window points and touches in 0..1 of the window; both are turned into
// pixels of the drawn frame, which on a HiDPI screen is larger than the window, so the loop tells
// the translator the frame's size and the points-to-pixels scale. The mouse events SDL makes up from
// touches are dropped: the touch itself is the pointer.

#include "engine/input/InputEvent.h"

#include <memory>
#include <optional>

union SDL_Event;

namespace engine::input {

class InputSystem;

class SdlInputTranslator final {
public:
    // Starts SDL's game controller support; without it (logged) keys and pointers still work.
    SdlInputTranslator();
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // The input the event carries, if any. Key repeats carry none: a held key is one press.
    std::optional<InputEvent> Translate(const SDL_Event& event);
    // Translates and queues into `system`; true when the event was input.
    bool Feed(const SDL_Event& event, InputSystem& system);

    void SetFrameSize(int widthPixels, int heightPixels);
    void SetPointScale(float pixelsPerPointX, float pixelsPerPointY);
    size_t OpenControllerCount() const;

    static KeyCode KeyFromScancode(int scancode);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::input
