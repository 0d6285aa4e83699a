#pragma once
// Owns the frame's input: events queued since the last frame are applied, in order, at the start of
// the next one, so every component sees the same state for the whole frame. "Down" and "up" mean "in
// this frame": a key tapped within one frame (pressed and released before the frame began) reads down,
// up and held for that frame, so a quick tap at a low frame rate is never lost.
//
// The primary pointer is the mouse, or the first finger that touched while no other was down; extra
// fingers are counted but do not move it.

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}

namespace engine::input {

class InputSystem final : public core::EngineSystem {
public:
    explicit InputSystem(InputBindings bindings = InputBindings::Default());

    // The current engine's input system, or null.
    static InputSystem* Current();
    // The engine's input system, added when it has none.
    static InputSystem& Install(core::Engine& engine);

    // Applied at the start of the next frame.
    void Queue(const InputEvent& event);
    size_t QueuedCount() const { return _queue.size(); }
    // Drops what was queued and not applied yet: a replay, in Polling, takes the platform's place.
    void DiscardQueued() { _queue.clear(); }

    void BeginFrame() override;

    bool GetKey(KeyCode key) const { return _keys.Held(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return _keys.down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return _keys.up[Index(key)]; }
    bool AnyKey() const;
    // A press that an interface control has answered reads as not pressed for the rest of the frame,
    // so the Enter or the pad's A that closes the pause menu does not also plant a bomb.
    void ConsumeKeyDown(KeyCode key);
    void ConsumeGamepadButtonDown(GamepadButton button);

    // The first key (in KeyCode order) and pad button pressed this frame: a control being remapped
    // takes it.
    std::optional<KeyCode> KeyPressedThisFrame() const;
    std::optional<GamepadButton> GamepadButtonPressedThisFrame() const;

    // Any connected pad.
    bool GetGamepadButton(GamepadButton button) const;
    bool GetGamepadButtonDown(GamepadButton button) const;
    // The strongest deflection over the pads, before the dead zone.
    float GetGamepadAxis(GamepadAxis axis) const;
    size_t GamepadCount() const;

    // Named buttons and axes of the bindings. An unknown name reads as released / 0 and logs a
    // warning once.
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    // -1..1: the strongest of the keys, the pad buttons and the sticks (after the dead zone), so
    // opposite keys cancel and a stick pushed harder than the keys wins.
    float GetAxis(const std::string& name) const;
    // -1, 0 or 1: the sign of GetAxis.
    float GetAxisRaw(const std::string& name) const;

    math::Vector2 PointerPosition() const { return _pointer.position; }
    bool PointerHeld() const { return _pointer.held; }
    bool PointerDown() const { return _pointer.down; }
    bool PointerUp() const { return _pointer.up; }
    // Where the primary pointer went down (valid while held and in the frame it came up).
    math::Vector2 PointerPressPosition() const { return _pointer.pressPosition; }
    // How far the primary pointer moved this frame while held (or in the frame it was released).
    math::Vector2 PointerDelta() const;
    int PrimaryPointerId() const { return _pointer.id; }
    size_t TouchCount() const { return _pointersHeld.size(); }

    // The kind of control that was pressed or pushed last (a pointer until anything else is).
    InputDevice LastDevice() const { return _lastDevice; }

    // Asks every pad that can to rumble; `strength` 0..1. Nothing happens without a rumbler (headless
    // runs without pads, plain tests).
    void Rumble(float strength, double seconds);
    using Rumbler = std::function<void(float strength, double seconds)>;
    void SetRumbler(Rumbler rumbler) { _rumbler = std::move(rumbler); }

    const InputBindings& Bindings() const { return _bindings; }
    void SetBindings(InputBindings bindings) { _bindings = std::move(bindings); }

    // Raised at the start of each frame before the queue is applied: scripted sources queue the
    // input that is due in this frame here.
    core::Event<> Polling;
    // Raised for each event as it is applied (the interface routes pointer events from here).
    core::Event<const InputEvent&> EventApplied;
    // Raised with the pad's id as a pad comes or goes (a level pauses when one goes).
    core::Event<int> GamepadAdded;
    core::Event<int> GamepadRemoved;

private:
    template <size_t N> struct Switches {
        std::array<bool, N> held{};
        std::array<bool, N> down{};
        std::array<bool, N> up{};
        void Press(size_t i) {
            if (!held[i]) {
                held[i] = true;
                down[i] = true;
            }
        }
        void Release(size_t i) {
            if (held[i]) {
                held[i] = false;
                up[i] = true;
            }
        }
        // Held now, or pressed at some point of this frame.
        bool Held(size_t i) const { return held[i] || down[i]; }
        void ReleaseAll() {
            for (size_t i = 0; i < N; ++i) {
                Release(i);
            }
        }
        void NewFrame() {
            down.fill(false);
            up.fill(false);
        }
    };
    struct Gamepad {
        Switches<kGamepadButtonCount> buttons;
        std::array<float, kGamepadAxisCount> axes{};
        bool connected = true;
    };
    struct Pointer {
        int id = 0;
        math::Vector2 position{};
        math::Vector2 pressPosition{};
        math::Vector2 frameStart{};
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t Index(GamepadButton button) { return static_cast<size_t>(button); }
    void Apply(const InputEvent& event);
    void ApplyPointer(const InputEvent& event);
    void NoteDevice(const InputEvent& event);
    void ReleaseEverything();
    Gamepad& Pad(int id);
    float DeadZoned(float value) const;
    const InputBindings::Button* FindButton(const std::string& name) const;
    const InputBindings::Axis* FindAxis(const std::string& name) const;
    template <class Test> bool AnyBinding(const InputBindings::Button& button, Test test) const;

    InputBindings _bindings;
    std::vector<InputEvent> _queue;
    Switches<kKeyCodeCount> _keys;
    std::map<int, Gamepad> _pads;
    Pointer _pointer;
    std::set<int> _pointersHeld;
    mutable std::set<std::string> _warnedNames;
    InputDevice _lastDevice = InputDevice::Pointer;
    Rumbler _rumbler;
};

} // namespace engine::input
