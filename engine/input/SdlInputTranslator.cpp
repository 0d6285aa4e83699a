/*
 * Converts one SDL event at a time into at most one InputEvent, and Feed queues the result in the
 * InputSystem. Device events also change state: an added pad is opened and kept in Impl's map, a
 * removed one is closed and dropped, and Rumble and the destructor work on that map. Pointer
 * positions depend on the frame size and point scale set beforehand. PumpPads is a second way in,
 * which pulls pad events from SDL's queue itself and passes them through the same Feed.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace engine::input {
namespace {

// Buttons with no case here, such as SDL's paddles and touchpad, give nullopt and Translate drops
// them. SdlButton in VirtualGamepad.cpp is the reverse table, so a button added here needs its
// pair there for scripted pads.
std::optional<GamepadButton> ButtonFrom(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DPadRight;
    default:
        return std::nullopt;
    }
}

// Dividing by 32767 makes full positive travel exactly 1; -32768 gives about -1.00003, which the
// clamp brings back to -1. Only the stick y axes change sign: a raw y of 16384, half way down,
// becomes about -0.5. Triggers report 0..32767 and so come out as 0..1.
std::optional<InputEvent> AxisFrom(const SDL_ControllerAxisEvent& motion) {
    // SDL's range is -32768..32767 with y growing downwards; ours is -1..1 with y up.
    const float value = std::clamp(static_cast<float>(motion.value) / 32767.0f, -1.0f, 1.0f);
    const int pad = static_cast<int>(motion.which);
    switch (motion.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return InputEvent::AxisMoved(GamepadAxis::LeftX, value, pad);
    case SDL_CONTROLLER_AXIS_LEFTY:
        return InputEvent::AxisMoved(GamepadAxis::LeftY, -value, pad);
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return InputEvent::AxisMoved(GamepadAxis::RightX, value, pad);
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return InputEvent::AxisMoved(GamepadAxis::RightY, -value, pad);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return InputEvent::AxisMoved(GamepadAxis::LeftTrigger, value, pad);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return InputEvent::AxisMoved(GamepadAxis::RightTrigger, value, pad);
    default:
        return std::nullopt;
    }
}

// Finger ids are 64-bit and arbitrary; folded into a positive int so that 0 stays the mouse's.
int PointerIdOf(SDL_FingerID finger) {
    // The remainder is 0..0x7ffffffd, so the result is 1..0x7ffffffe and fits an int: finger 0
    // becomes 1, finger 5 becomes 6. The cast to unsigned comes first because SDL's finger id is
    // signed and a negative one would leave a negative remainder. Ids that differ by a multiple of
    // 0x7ffffffe share a result.
    return static_cast<int>(static_cast<unsigned long long>(finger) % 0x7ffffffeULL) + 1;
}

} // namespace

struct SdlInputTranslator::Impl {
    // Set only when this object's own SDL_InitSubSystem succeeded, so that the destructor gives
    // back exactly what was taken.
    bool controllersStarted = false;
    bool virtualOnly = false;
    // Open handles, owned here, by instance id. Device indices would not do as keys, since they
    // shift when pads come and go.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    // Until SetFrameSize is called both sizes are 0 and touches land at (0, 0).
    int frameWidth = 0;
    int frameHeight = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    // With a scale of 2, the window point (100, 50) is the pixel (200, 100).
    math::Vector2 MousePixels(int x, int y) const {
        return {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY};
    }
    // On a 1920 by 1080 frame, a touch at (0.5, 0.25) is the pixel (960, 270).
    math::Vector2 TouchPixels(float x, float y) const {
        return {x * static_cast<float>(frameWidth), y * static_cast<float>(frameHeight)};
    }

    std::optional<InputEvent> Added(int deviceIndex) {
        // Checked before opening: SDL sends button and axis events only for controllers that are
        // open, so a physical pad left closed stays silent and is out of Rumble's reach too.
        if (virtualOnly && SDL_JoystickIsVirtual(deviceIndex) != SDL_TRUE) {
            return std::nullopt;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (controller == nullptr) {
            core::Log::Warning(std::string("Could not open a game controller: ") + SDL_GetError());
            return std::nullopt;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // Opening a pad that is already open returns the same handle with its reference count
        // raised. The close below gives back just that extra reference, and the handle in the map
        // stays valid.
        if (controllers.count(id) != 0) {
            // SDL announces pads present at start-up twice on some systems; one handle is enough.
            SDL_GameControllerClose(controller);
            return std::nullopt;
        }
        controllers[id] = controller;
        return InputEvent::Connected(static_cast<int>(id));
    }

    // An id that is not in the map, such as a pad Added passed over or one already removed, gives
    // no event, so a Disconnected is made only for a pad that was opened here.
    std::optional<InputEvent> Removed(SDL_JoystickID id) {
        auto it = controllers.find(id);
        if (it == controllers.end()) {
            return std::nullopt;
        }
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
        return InputEvent::Disconnected(static_cast<int>(id));
    }
};

// A failed start is only logged. Translate then ignores added pads, LoadMappings gives 0, and the
// map stays empty.
SdlInputTranslator::SdlInputTranslator(Pads pads) : _impl(std::make_unique<Impl>()) {
    _impl->virtualOnly = pads == Pads::VirtualOnly;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        core::Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    } else {
        _impl->controllersStarted = true;
    }
}

// Handles are closed before the subsystem quits, because SDL frees controllers that are still open
// when its last user quits. SDL counts the starts, so other users of the subsystem keep it
// running.
SdlInputTranslator::~SdlInputTranslator() {
    for (auto& [id, controller] : _impl->controllers) {
        SDL_GameControllerClose(controller);
    }
    if (_impl->controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// SDL_PeepEvents does not gather new events by itself, hence the pump first. The range covers just
// the controller events, so key, mouse and window events stay in the queue for whoever reads them.
int SdlInputTranslator::PumpPads(InputSystem& system) {
    SDL_PumpEvents();
    int fed = 0;
    SDL_Event events[32];
    int count = 0;
    // Takes batches until the queue has no more: 70 waiting events come as 32, 32 and 6, then a 0
    // ends the loop. A negative count, SDL's error result, ends it too.
    while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                   SDL_CONTROLLERDEVICEREMOVED)) > 0) {
        for (int i = 0; i < count; ++i) {
            fed += Feed(events[i], system) ? 1 : 0;
        }
    }
    // The raw joystick events behind them are nobody's; left alone they would fill the queue.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
    return fed;
}

// A negative size becomes 0, so touches can't be mirrored to negative pixels.
void SdlInputTranslator::SetFrameSize(int widthPixels, int heightPixels) {
    _impl->frameWidth = std::max(0, widthPixels);
    _impl->frameHeight = std::max(0, heightPixels);
}

// A zero or negative scale falls back to 1, which leaves mouse points as they are instead of
// collapsing or mirroring them.
void SdlInputTranslator::SetPointScale(float pixelsPerPointX, float pixelsPerPointY) {
    _impl->scaleX = pixelsPerPointX > 0.0f ? pixelsPerPointX : 1.0f;
    _impl->scaleY = pixelsPerPointY > 0.0f ? pixelsPerPointY : 1.0f;
}

size_t SdlInputTranslator::OpenControllerCount() const {
    return _impl->controllers.size();
}

// Needs the controller subsystem running. The error_code overload makes a path that can't be
// examined count as no file instead of throwing.
int SdlInputTranslator::LoadMappings(const std::string& path) {
    std::error_code error;
    if (!_impl->controllersStarted || !std::filesystem::is_regular_file(path, error)) {
        return 0;
    }
    std::ifstream file(path);
    if (!file) {
        core::Log::Warning("Could not read the pad mappings in " + path + ".");
        return 0;
    }
    // Line by line rather than SDL's whole-file reader, so that a bad line is named and the rest still
    // count. Lines for other systems are left out, as SDL's reader does.
    const std::string platform = std::string("platform:") + SDL_GetPlatform() + ",";
    int taken = 0;
    int number = 0;
    std::string line;
    while (std::getline(file, line)) {
        // Counted before blank and comment lines are skipped, so the number in a warning is the
        // one an editor shows.
        ++number;
        // A file with Windows line endings can leave a carriage return here, which would hide a
        // final comma from the check below.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Past this check the line has at least one character that is not a blank, which
        // line.back() below relies on.
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        // The platform is searched for with its closing comma, so that only a whole name matches.
        // A line that ends in "platform:Linux" needs the comma added to be found.
        if (line.back() != ',') {
            line += ',';
        }
        // A line that names no platform is taken on every system.
        if (line.find("platform:") != std::string::npos && line.find(platform) == std::string::npos) {
            continue;
        }
        // SDL gives 1 for a new mapping and 0 for one that replaces an existing entry; both count
        // as taken. Adding `start` skips the indentation.
        if (SDL_GameControllerAddMapping(line.c_str() + start) < 0) {
            core::Log::Warning("Pad mappings " + path + ", line " + std::to_string(number) + ": " +
                               SDL_GetError());
            continue;
        }
        ++taken;
    }
    return taken;
}

// Both motors get the same level. A strength of 0.5 becomes 32767 of 65535, and 0.25 seconds
// becomes 250 ms; anything longer than 10 seconds is cut to 10000 ms. The clamps also keep the
// casts to unsigned types in range.
int SdlInputTranslator::Rumble(float strength, double seconds) {
    const float level = std::clamp(strength, 0.0f, 1.0f);
    const auto motor = static_cast<Uint16>(level * 65535.0f);
    const auto milliseconds = static_cast<Uint32>(std::clamp(seconds, 0.0, 10.0) * 1000.0);
    int rumbled = 0;
    for (auto& [id, controller] : _impl->controllers) {
        // A pad counts only if SDL accepts the request as well as reporting a motor.
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE &&
            SDL_GameControllerRumble(controller, motor, motor, milliseconds) == 0) {
            ++rumbled;
        }
    }
    return rumbled;
}

// Scancodes name positions on the keyboard, not the letters printed there, so bindings keep their
// place on other layouts. Letters, 1 to 9 and F1 to F12 are mapped by distance, which needs
// KeyCode to number each run consecutively as SDL does: D is 3 steps after A in both. Unlisted
// keys give None, which Translate drops.
KeyCode SdlInputTranslator::KeyFromScancode(int scancode) {
    auto offset = [](KeyCode first, int steps) {
        return static_cast<KeyCode>(static_cast<int>(first) + steps);
    };
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    }
    // SDL orders the digit row as on the keyboard: 1 to 9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_GRAVE:
        return KeyCode::BackQuote;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    default:
        return KeyCode::None;
    }
}

// Not a pure conversion: device events open and close controllers on the way, so each event should
// come through here once, either directly or by Feed.
std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event) {
    // SDL numbers its controller events in one run, from axis motion to device removed, so two
    // comparisons pick them out. Focus loss is dropped here as well as keys and pointers.
    if (_impl->virtualOnly &&
        (event.type < SDL_CONTROLLERAXISMOTION || event.type > SDL_CONTROLLERDEVICEREMOVED)) {
        return std::nullopt;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat != 0) {
            return std::nullopt;
        }
        const KeyCode key = KeyFromScancode(static_cast<int>(event.key.keysym.scancode));
        if (key == KeyCode::None) {
            return std::nullopt;
        }
        return event.type == SDL_KEYDOWN ? InputEvent::KeyPressed(key) : InputEvent::KeyReleased(key);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Only the left button acts as a pointer; the others give no input.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        const math::Vector2 at = _impl->MousePixels(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerPressed(at)
                                                 : InputEvent::PointerReleased(at);
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return InputEvent::PointerMovedTo(_impl->MousePixels(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const math::Vector2 at = _impl->TouchPixels(event.tfinger.x, event.tfinger.y);
        const int pointer = PointerIdOf(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            return InputEvent::PointerPressed(at, pointer);
        }
        return event.type == SDL_FINGERUP ? InputEvent::PointerReleased(at, pointer)
                                          : InputEvent::PointerMovedTo(at, pointer);
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad SDL puts the device index in `which`, but for a removed one the
        // instance id, so the two handlers take different kinds of number.
        return _impl->controllersStarted ? _impl->Added(event.cdevice.which) : std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        return _impl->Removed(static_cast<SDL_JoystickID>(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const auto button = ButtonFrom(event.cbutton.button);
        if (!button) {
            return std::nullopt;
        }
        const int pad = static_cast<int>(event.cbutton.which);
        return event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::ButtonPressed(*button, pad)
                                                      : InputEvent::ButtonReleased(*button, pad);
    }
    case SDL_CONTROLLERAXISMOTION:
        return AxisFrom(event.caxis);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return InputEvent::LostFocus();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// False means nothing was queued, though Translate may still have logged a pad that could not be
// opened.
bool SdlInputTranslator::Feed(const SDL_Event& event, InputSystem& system) {
    if (auto input = Translate(event)) {
        system.Queue(*input);
        return true;
    }
    return false;
}

} // namespace engine::input
