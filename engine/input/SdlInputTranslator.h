#pragma once
// Turns SDL's events into InputEvents for the main loop, and opens and closes game controllers as
// they are plugged in and out. Only this class's source sees SDL.
//
// SDL reports the mouse in window points and touches in 0..1 of the window; both are turned into
// pixels of the drawn frame, which on a HiDPI screen is larger than the window, so the loop tells
// the translator the frame's size and the points-to-pixels scale. The mouse events SDL makes up from
// touches are dropped: the touch itself is the pointer.
//
// Pads are mapped by SDL's own database, then by SDL_GAMECONTROLLERCONFIG (SDL reads it when it
// starts), then by the mappings file the content ships (LoadMappings). A translator for virtual pads
// only opens the pads a test or a script attached and passes nothing else on, so the pad lying on the
// desk can't move a scripted run.

#include "engine/input/InputEvent.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine::input {

class InputSystem;

class SdlInputTranslator final {
public:
    // Starts SDL's game controller support; without it (logged) keys and pointers still work.
    enum class Pads { All, VirtualOnly };
    explicit SdlInputTranslator(Pads pads = Pads::All);
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // The input the event carries, if any. Key repeats carry none: a held key is one press.
    std::optional<InputEvent> Translate(const SDL_Event& event);
    // Translates and queues into `system`; true when the event was input.
    bool Feed(const SDL_Event& event, InputSystem& system);

    // Takes only the pad events off SDL's queue and queues them into `system`: the headless harness,
    // which has no event pump of its own. How many were input.
    int PumpPads(InputSystem& system);

    void SetFrameSize(int widthPixels, int heightPixels);
    void SetPointScale(float pixelsPerPointX, float pixelsPerPointY);
    size_t OpenControllerCount() const;
    // Adds the mappings in a file of SDL's mapping lines ('#' starts a comment); gives how many this
    // system took. Lines for another platform are passed over; a line SDL refuses is logged with its
    // number and the others still count. A missing file gives 0.
    int LoadMappings(const std::string& path);
    // Every open pad that can rumbles for `seconds`; `strength` 0..1. How many did.
    int Rumble(float strength, double seconds);

    static KeyCode KeyFromScancode(int scancode);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::input
