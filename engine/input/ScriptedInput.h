#pragma once
// Input for tests and replays: the calls queue input for the start of the next frame, exactly as the
// platform's events would arrive; AtFrame runs a step at the start of a given frame (Time::FrameCount
// numbering, the first frame is 1), before that frame's input is applied.
//
// SetAxis moves the stick of a pretend pad, so the value goes through the dead zone like a real one.

#include "engine/core/Connection.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::input {

class InputSystem;
struct InputBindings;

class ScriptedInput final {
public:
    // The pad id that SetAxis and PressButton use; real pads get SDL's ids, which are never negative.
    static constexpr int kScriptedPad = -1;

    explicit ScriptedInput(InputSystem& system);
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressButton(GamepadButton button);
    void ReleaseButton(GamepadButton button);
    // A named button ("PlaceBomb") through its first key, or its first pad button when it has no key.
    // Throws std::invalid_argument for a name that is not bound.
    void PressButton(const std::string& name);
    void ReleaseButton(const std::string& name);
    // Throws std::invalid_argument for an axis that is not bound to a stick.
    void SetAxis(const std::string& name, float value);
    void PointerDown(math::Vector2 at, int pointer = 0);
    void PointerMove(math::Vector2 at, int pointer = 0);
    void PointerUp(math::Vector2 at, int pointer = 0);
    void Send(const InputEvent& event);

    // Runs `step` at the start of frame `frame`; a frame that has already begun runs it at the next.
    void AtFrame(uint64_t frame, std::function<void(ScriptedInput&)> step);
    size_t PendingSteps() const;

private:
    void RunDueSteps();
    const InputBindings& Bindings() const;

    InputSystem& _system;
    std::multimap<uint64_t, std::function<void(ScriptedInput&)>> _steps;
    core::ScopedConnection _polling;
};

} // namespace engine::input
