/*
 * Each call builds one InputEvent and queues it in the InputSystem; named buttons and axes are
 * first resolved to a physical key, pad button or stick through the system's bindings. Scheduled
 * steps wait in a map ordered by frame. The Polling subscription made in the constructor runs
 * those that are due, and a step gets this same object back, so it can send input or schedule more
 * steps.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

#include <stdexcept>

namespace engine::input {

// The subscription captures `this`, which ties it to one address. `_polling` is declared last, so
// it is built after `_steps` and destroyed before it.
ScriptedInput::ScriptedInput(InputSystem& system)
    : _system(system), _polling(system.Polling.Subscribe([this] { RunDueSteps(); })) {}

const InputBindings& ScriptedInput::Bindings() const {
    return _system.Bindings();
}

void ScriptedInput::Send(const InputEvent& event) {
    _system.Queue(event);
}

void ScriptedInput::PressKey(KeyCode key) {
    Send(InputEvent::KeyPressed(key));
}
void ScriptedInput::ReleaseKey(KeyCode key) {
    Send(InputEvent::KeyReleased(key));
}
void ScriptedInput::PressButton(GamepadButton button) {
    Send(InputEvent::ButtonPressed(button, kScriptedPad));
}
void ScriptedInput::ReleaseButton(GamepadButton button) {
    Send(InputEvent::ButtonReleased(button, kScriptedPad));
}

namespace {
// An entry with neither keys nor pad buttons is refused like an unknown name, so callers may take
// buttons.front() whenever keys is empty.
const InputBindings::Button& Bound(const InputBindings& bindings, const std::string& name) {
    const InputBindings::Button* button = bindings.FindButton(name);
    if (button == nullptr || (button->keys.empty() && button->buttons.empty())) {
        throw std::invalid_argument("Scripted input: no button \"" + name + "\" is bound");
    }
    return *button;
}
} // namespace

void ScriptedInput::PressButton(const std::string& name) {
    const auto& button = Bound(Bindings(), name);
    if (!button.keys.empty()) {
        PressKey(button.keys.front());
    } else {
        PressButton(button.buttons.front());
    }
}

// Picks by the same rule as PressButton, so under unchanged bindings the release hits the key or
// button that was pressed.
void ScriptedInput::ReleaseButton(const std::string& name) {
    const auto& button = Bound(Bindings(), name);
    if (!button.keys.empty()) {
        ReleaseKey(button.keys.front());
    } else {
        ReleaseButton(button.buttons.front());
    }
}

void ScriptedInput::SetAxis(const std::string& name, float value) {
    const InputBindings::Axis* axis = Bindings().FindAxis(name);
    if (axis == nullptr || axis->sticks.empty()) {
        throw std::invalid_argument("Scripted input: no axis \"" + name + "\" is bound to a stick");
    }
    Send(InputEvent::AxisMoved(axis->sticks.front(), value, kScriptedPad));
}

void ScriptedInput::PointerDown(math::Vector2 at, int pointer) {
    Send(InputEvent::PointerPressed(at, pointer));
}
void ScriptedInput::PointerMove(math::Vector2 at, int pointer) {
    Send(InputEvent::PointerMovedTo(at, pointer));
}
void ScriptedInput::PointerUp(math::Vector2 at, int pointer) {
    Send(InputEvent::PointerReleased(at, pointer));
}

void ScriptedInput::AtFrame(uint64_t frame, std::function<void(ScriptedInput&)> step) {
    // Steps with equal frames keep the order in which they were added.
    _steps.emplace(frame, std::move(step));
}

size_t ScriptedInput::PendingSteps() const {
    return _steps.size();
}

void ScriptedInput::RunDueSteps() {
    const uint64_t now = core::Time::FrameCount();
    // A step may schedule another for this same frame; it runs in this pass too.
    while (!_steps.empty() && _steps.begin()->first <= now) {
        // Taken out of the map before the call, because the step may add entries and change what
        // begin() is. At frame 5, steps for 3 and 5 run and one for 7 stays.
        auto step = std::move(_steps.begin()->second);
        _steps.erase(_steps.begin());
        step(*this);
    }
}

} // namespace engine::input
