/*
 * Turns a queue of raw events into per-frame state that the rest of the engine can query.
 * BeginFrame clears the previous frame's edges, lets Polling handlers add input, then takes the
 * queue and runs each event through Apply, NoteDevice and the EventApplied listeners. Apply writes
 * the key switches, the pads and the primary pointer, and the queries read that shared state.
 * Named buttons and axes go through the bindings first and then read the same switches, so a
 * consumed press disappears for them too.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::input {
namespace {
// The value with the larger magnitude; on a tie the earlier source (keys before pads) stays.
float Stronger(float current, float candidate) {
    // Only the magnitudes are compared and the sign is kept: 0.4 against -0.7 gives -0.7, and 1
    // against -1 stays 1.
    return std::fabs(candidate) > std::fabs(current) ? candidate : current;
}
} // namespace

InputSystem::InputSystem(InputBindings bindings) : _bindings(std::move(bindings)) {}

InputSystem* InputSystem::Current() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<InputSystem>() : nullptr;
}

InputSystem& InputSystem::Install(core::Engine& engine) {
    // An installed system is returned untouched, so repeated calls keep its bindings, state and
    // listeners.
    if (auto* existing = engine.GetSystem<InputSystem>()) {
        return *existing;
    }
    return engine.AddSystem<InputSystem>();
}

void InputSystem::Queue(const InputEvent& event) {
    _queue.push_back(event);
}

// The order matters: old edges are cleared before new events can set theirs, and each event has
// changed the state before its listeners run.
void InputSystem::BeginFrame() {
    _keys.NewFrame();
    // Drops pads unplugged during the previous frame; their release edges have been readable for
    // that whole frame.
    std::erase_if(_pads, [](const auto& entry) { return !entry.second.connected; });
    for (auto& [id, pad] : _pads) {
        pad.buttons.NewFrame();
    }
    _pointer.down = false;
    _pointer.up = false;
    // Taken before the events are applied, so that PointerDelta covers just this frame's movement.
    _pointer.frameStart = _pointer.position;

    // Raised before the queue is taken, so input queued by a handler counts in this frame, and
    // DiscardQueued called there still drops what the platform sent.
    Polling.Raise();
    // A handler of EventApplied may queue more input; that belongs to the next frame.
    auto events = std::exchange(_queue, {});
    for (const InputEvent& event : events) {
        // Read before Apply, which changes the connected flag. A repeated connect event thus
        // raises nothing, while a pad unplugged and plugged back within one frame raises both
        // GamepadRemoved and GamepadAdded.
        const bool known = _pads.count(event.gamepad) != 0 && _pads.at(event.gamepad).connected;
        Apply(event);
        NoteDevice(event);
        EventApplied.Raise(event);
        if (event.type == InputEvent::Type::GamepadConnected && !known) {
            GamepadAdded.Raise(event.gamepad);
        } else if (event.type == InputEvent::Type::GamepadDisconnected && known) {
            GamepadRemoved.Raise(event.gamepad);
        }
    }
}

void InputSystem::NoteDevice(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Releases, pointer moves and connections fall to the default, so a hovering mouse or a pad
    // being plugged in does not change the last device.
    switch (event.type) {
    case Type::KeyDown:
        _lastDevice = InputDevice::Keyboard;
        break;
    case Type::GamepadButtonDown:
        _lastDevice = InputDevice::Gamepad;
        break;
    case Type::GamepadAxisMoved:
        // A resting stick drifts; only a push past the dead zone is the player.
        if (DeadZoned(event.value) != 0.0f) {
            _lastDevice = InputDevice::Gamepad;
        }
        break;
    case Type::PointerDown:
        _lastDevice = InputDevice::Pointer;
        break;
    default:
        break;
    }
}

void InputSystem::Rumble(float strength, double seconds) {
    // Clamping would let a NaN strength through, hence the finite checks. A strength of 1.7
    // reaches the rumbler as 1.
    if (_rumbler && std::isfinite(strength) && std::isfinite(seconds) && seconds > 0.0) {
        _rumbler(std::clamp(strength, 0.0f, 1.0f), seconds);
    }
}

void InputSystem::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::KeyDown:
        // None and Count are not real keys and must not reach the switches. A repeated KeyDown for
        // a held key is ignored by Press, so it makes no second down edge.
        if (event.key != KeyCode::None && event.key != KeyCode::Count) {
            _keys.Press(Index(event.key));
        }
        break;
    case Type::KeyUp:
        if (event.key != KeyCode::None && event.key != KeyCode::Count) {
            _keys.Release(Index(event.key));
        }
        break;
    case Type::GamepadButtonDown:
        if (event.button != GamepadButton::Count) {
            Pad(event.gamepad).buttons.Press(Index(event.button));
        }
        break;
    case Type::GamepadButtonUp:
        if (event.button != GamepadButton::Count) {
            Pad(event.gamepad).buttons.Release(Index(event.button));
        }
        break;
    case Type::GamepadAxisMoved:
        // A value that is not finite is dropped and the axis keeps its last position; anything
        // else is limited to -1..1.
        if (event.axis != GamepadAxis::Count && std::isfinite(event.value)) {
            Pad(event.gamepad).axes[static_cast<size_t>(event.axis)] = std::clamp(event.value, -1.0f, 1.0f);
        }
        break;
    case Type::GamepadConnected:
        Pad(event.gamepad);
        break;
    case Type::GamepadDisconnected:
        // Looks the pad up with find because Pad would create an entry and mark it connected.
        if (auto it = _pads.find(event.gamepad); it != _pads.end()) {
            // Kept until the next frame so that its releases are seen.
            it->second.buttons.ReleaseAll();
            it->second.axes.fill(0.0f);
            it->second.connected = false;
        }
        break;
    case Type::PointerDown:
    case Type::PointerMoved:
    case Type::PointerUp:
        ApplyPointer(event);
        break;
    case Type::FocusLost:
        ReleaseEverything();
        break;
    }
}

void InputSystem::ApplyPointer(const InputEvent& event) {
    using Type = InputEvent::Type;
    const bool primary = event.pointer == _pointer.id;
    switch (event.type) {
    case Type::PointerDown:
        // Counts every finger, primary or not. It is a set, so a repeated press of the same id
        // counts once.
        _pointersHeld.insert(event.pointer);
        if (!_pointer.held) {
            _pointer.id = event.pointer;
            _pointer.held = true;
            _pointer.down = true;
            _pointer.position = event.position;
            _pointer.pressPosition = event.position;
            // The jump from where the mouse hovered to where the finger landed is no drag.
            _pointer.frameStart = event.position;
        }
        break;
    case Type::PointerMoved:
        // A hovering mouse moves the pointer too; a second finger never does.
        if (primary || !_pointer.held) {
            if (!_pointer.held) {
                _pointer.id = event.pointer;
            }
            _pointer.position = event.position;
        }
        break;
    case Type::PointerUp:
        _pointersHeld.erase(event.pointer);
        // Lifting another finger leaves the primary held. When the primary lifts first, a finger
        // still down does not inherit the hold; that takes a new press.
        if (primary && _pointer.held) {
            _pointer.held = false;
            _pointer.up = true;
            _pointer.position = event.position;
        }
        break;
    default:
        break;
    }
}

// Goes through the normal release path, so whatever was held shows an up edge this frame. Pads
// stay connected, and the pointer keeps its position because the event carries none.
void InputSystem::ReleaseEverything() {
    _keys.ReleaseAll();
    for (auto& [id, pad] : _pads) {
        pad.buttons.ReleaseAll();
        pad.axes.fill(0.0f);
    }
    _pointersHeld.clear();
    if (_pointer.held) {
        _pointer.held = false;
        _pointer.up = true;
    }
}

InputSystem::Gamepad& InputSystem::Pad(int id) {
    // Creates the entry on first use. Any event that comes through here marks the pad connected,
    // including one unplugged earlier in the same frame.
    Gamepad& pad = _pads[id];
    pad.connected = true;
    return pad;
}

bool InputSystem::AnyKey() const {
    for (size_t i = 0; i < _keys.held.size(); ++i) {
        if (_keys.Held(i)) {
            return true;
        }
    }
    return false;
}

void InputSystem::ConsumeKeyDown(KeyCode key) {
    if (key != KeyCode::None && key != KeyCode::Count) {
        // Clears only the press edge. A key still down keeps reading as held, and since its held
        // flag stays set, repeated KeyDown events cannot bring the edge back.
        _keys.down[Index(key)] = false;
    }
}

void InputSystem::ConsumeGamepadButtonDown(GamepadButton button) {
    if (button == GamepadButton::Count) {
        return;
    }
    // Clears the press on every pad, because the button queries do not tell pads apart.
    for (auto& [id, pad] : _pads) {
        pad.buttons.down[Index(button)] = false;
    }
}

std::optional<KeyCode> InputSystem::KeyPressedThisFrame() const {
    // Starts at 1 to skip KeyCode::None.
    for (size_t i = 1; i < kKeyCodeCount; ++i) {
        if (_keys.down[i]) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

std::optional<GamepadButton> InputSystem::GamepadButtonPressedThisFrame() const {
    for (size_t i = 0; i < kGamepadButtonCount; ++i) {
        if (GetGamepadButtonDown(static_cast<GamepadButton>(i))) {
            return static_cast<GamepadButton>(i);
        }
    }
    return std::nullopt;
}

bool InputSystem::GetGamepadButton(GamepadButton button) const {
    if (button == GamepadButton::Count) {
        return false;
    }
    return std::any_of(_pads.begin(), _pads.end(),
                       [&](const auto& entry) { return entry.second.buttons.Held(Index(button)); });
}

bool InputSystem::GetGamepadButtonDown(GamepadButton button) const {
    if (button == GamepadButton::Count) {
        return false;
    }
    return std::any_of(_pads.begin(), _pads.end(),
                       [&](const auto& entry) { return entry.second.buttons.down[Index(button)]; });
}

float InputSystem::GetGamepadAxis(GamepadAxis axis) const {
    float value = 0.0f;
    if (axis == GamepadAxis::Count) {
        return value;
    }
    for (const auto& [id, pad] : _pads) {
        // With pads at 0.3 and -0.8 the result is -0.8. A pad unplugged this frame has its axes at
        // zero and cannot win.
        value = Stronger(value, pad.axes[static_cast<size_t>(axis)]);
    }
    return value;
}

size_t InputSystem::GamepadCount() const {
    // Unplugged pads stay in the map until the next frame, so the map's size could be too high.
    return static_cast<size_t>(
        std::count_if(_pads.begin(), _pads.end(), [](const auto& entry) { return entry.second.connected; }));
}

float InputSystem::DeadZoned(float value) const {
    // The upper limit of 0.99 keeps the divisor below from reaching zero.
    const float zone = std::clamp(_bindings.deadZone, 0.0f, 0.99f);
    const float magnitude = std::fabs(value);
    if (magnitude <= zone) {
        return 0.0f;
    }
    // Stretches the range beyond the dead zone back to 0..1, so the output grows from zero at the
    // edge instead of jumping. With a zone of 0.2, -0.6 becomes -(0.4 / 0.8) = -0.5.
    return std::copysign(std::min(1.0f, (magnitude - zone) / (1.0f - zone)), value);
}

const InputBindings::Button* InputSystem::FindButton(const std::string& name) const {
    const InputBindings::Button* button = _bindings.FindButton(name);
    // insert reports true only for a name not seen before, which limits the warning to one per
    // name. The prefix keeps a button and an axis of the same name apart.
    if (button == nullptr && _warnedNames.insert("button:" + name).second) {
        core::Log::Warning("Input button \"" + name + "\" is not bound; it reads as released.");
    }
    return button;
}

const InputBindings::Axis* InputSystem::FindAxis(const std::string& name) const {
    const InputBindings::Axis* axis = _bindings.FindAxis(name);
    if (axis == nullptr && _warnedNames.insert("axis:" + name).second) {
        core::Log::Warning("Input axis \"" + name + "\" is not bound; it reads as 0.");
    }
    return axis;
}

// The test receives a switch set and an index. It must be generic, because the key set and the pad
// sets are different types with different sizes.
template <class Test> bool InputSystem::AnyBinding(const InputBindings::Button& button, Test test) const {
    for (KeyCode key : button.keys) {
        // None needs no check here: Apply never sets its switch.
        if (key != KeyCode::Count && test(_keys, Index(key))) {
            return true;
        }
    }
    for (GamepadButton padButton : button.buttons) {
        if (padButton == GamepadButton::Count) {
            continue;
        }
        for (const auto& [id, pad] : _pads) {
            if (test(pad.buttons, Index(padButton))) {
                return true;
            }
        }
    }
    return false;
}

bool InputSystem::GetButton(const std::string& name) const {
    const auto* button = FindButton(name);
    return button != nullptr && AnyBinding(*button, [](const auto& s, size_t i) { return s.Held(i); });
}

bool InputSystem::GetButtonDown(const std::string& name) const {
    const auto* button = FindButton(name);
    return button != nullptr && AnyBinding(*button, [](const auto& s, size_t i) { return s.down[i]; });
}

bool InputSystem::GetButtonUp(const std::string& name) const {
    const auto* button = FindButton(name);
    return button != nullptr && AnyBinding(*button, [](const auto& s, size_t i) { return s.up[i]; });
}

float InputSystem::GetAxis(const std::string& name) const {
    const InputBindings::Axis* axis = FindAxis(name);
    if (axis == nullptr) {
        return 0.0f;
    }
    auto anyKey = [this](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [this](KeyCode key) { return key != KeyCode::Count && GetKey(key); });
    };
    auto anyButton = [this](const std::vector<GamepadButton>& buttons) {
        return std::any_of(buttons.begin(), buttons.end(),
                           [this](GamepadButton button) { return GetGamepadButton(button); });
    };
    auto difference = [](bool positive, bool negative) {
        return static_cast<float>(static_cast<int>(positive) - static_cast<int>(negative));
    };

    // Opposite keys give 0, which leaves the result to the buttons and sticks. Keys at 1 against
    // buttons at -1 stay at 1, since a tie keeps the earlier source.
    float value = difference(anyKey(axis->positiveKeys), anyKey(axis->negativeKeys));
    value = Stronger(value, difference(anyButton(axis->positiveButtons), anyButton(axis->negativeButtons)));
    for (GamepadAxis stick : axis->sticks) {
        // The strongest pad is chosen first and the dead zone applied to that one value.
        value = Stronger(value, DeadZoned(GetGamepadAxis(stick)));
    }
    return value;
}

float InputSystem::GetAxisRaw(const std::string& name) const {
    const float value = GetAxis(name);
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

math::Vector2 InputSystem::PointerDelta() const {
    // A hovering pointer reports no drag. The release frame still counts, so the last stretch of
    // movement is not lost: from (100, 50) to (130, 50) gives (30, 0).
    if (!_pointer.held && !_pointer.up) {
        return {};
    }
    return _pointer.position - _pointer.frameStart;
}

} // namespace engine::input
