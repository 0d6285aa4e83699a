#pragma once
// A pad that exists only in software, attached through SDL's own virtual joystick so that everything
// from SDL's game controller layer up runs as for a pad in a socket: hot-plug, mapping, buttons,
// sticks, rumble. Input scripts and tests plug these in; the player never sees one.
//
// State set here reaches the game as SDL events on the next pump of the event queue.

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"

#include <memory>

namespace engine::input {

class VirtualGamepad final {
public:
    // SDL's joystick support starts with the first Attach.
    VirtualGamepad();
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Plugs the pad in; throws std::runtime_error when SDL refuses. Attaching an attached pad does
    // nothing.
    void Attach();
    void Detach();
    bool Attached() const;

    void SetButton(GamepadButton button, bool down);
    // -1..1 (triggers 0..1), y up as ours.
    void SetAxis(GamepadAxis axis, float value);

    // Rumbles the game asked of this pad, and the strength of the last one (0..1).
    int RumbleCount() const;
    float LastRumble() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::input
