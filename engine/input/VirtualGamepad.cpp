/*
 * Drives one SDL virtual joystick: Attach creates and opens it, the setters write its state
 * through the open handle, and Detach unplugs it. Rumble comes the other way, as SDL calls
 * OnRumble with the Impl it was given as user data. The setters do nothing while the pad is
 * detached. The pad can be attached again after a Detach, and the rumble record carries on across
 * it.
 */
#include "engine/input/VirtualGamepad.h"

#include <SDL.h>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::input {
namespace {

// The result doubles as the joystick's button index, since the virtual pad's buttons are laid out
// in SDL's controller order. A value with no case gives INVALID, which SetButton ignores.
SDL_GameControllerButton SdlButton(GamepadButton button) {
    switch (button) {
    case GamepadButton::A:
        return SDL_CONTROLLER_BUTTON_A;
    case GamepadButton::B:
        return SDL_CONTROLLER_BUTTON_B;
    case GamepadButton::X:
        return SDL_CONTROLLER_BUTTON_X;
    case GamepadButton::Y:
        return SDL_CONTROLLER_BUTTON_Y;
    case GamepadButton::Back:
        return SDL_CONTROLLER_BUTTON_BACK;
    case GamepadButton::Start:
        return SDL_CONTROLLER_BUTTON_START;
    case GamepadButton::Guide:
        return SDL_CONTROLLER_BUTTON_GUIDE;
    case GamepadButton::LeftStick:
        return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case GamepadButton::RightStick:
        return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case GamepadButton::LeftShoulder:
        return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case GamepadButton::RightShoulder:
        return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case GamepadButton::DPadUp:
        return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case GamepadButton::DPadDown:
        return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case GamepadButton::DPadLeft:
        return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case GamepadButton::DPadRight:
        return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default:
        return SDL_CONTROLLER_BUTTON_INVALID;
    }
}

SDL_GameControllerAxis SdlAxis(GamepadAxis axis) {
    switch (axis) {
    case GamepadAxis::LeftX:
        return SDL_CONTROLLER_AXIS_LEFTX;
    case GamepadAxis::LeftY:
        return SDL_CONTROLLER_AXIS_LEFTY;
    case GamepadAxis::RightX:
        return SDL_CONTROLLER_AXIS_RIGHTX;
    case GamepadAxis::RightY:
        return SDL_CONTROLLER_AXIS_RIGHTY;
    case GamepadAxis::LeftTrigger:
        return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    case GamepadAxis::RightTrigger:
        return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    default:
        return SDL_CONTROLLER_AXIS_INVALID;
    }
}

} // namespace

struct VirtualGamepad::Impl {
    // Stays true across Detach, so the subsystem is started once per object and given back once,
    // in the destructor.
    bool started = false;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    int rumbles = 0;
    float lastRumble = 0.0f;

    // Keeps the stronger motor as 0..1: 32767 on both is about 0.5. Returning 0 tells SDL the
    // rumble worked, which is what lets SdlInputTranslator::Rumble count this pad.
    static int SDLCALL OnRumble(void* self, Uint16 low, Uint16 high) {
        auto* impl = static_cast<Impl*>(self);
        ++impl->rumbles;
        impl->lastRumble = static_cast<float>(std::max(low, high)) / 65535.0f;
        return 0;
    }
};

VirtualGamepad::VirtualGamepad() : _impl(std::make_unique<Impl>()) {}

// Detaching comes first, because it needs the joystick subsystem and because SDL holds a pointer
// to the Impl while the pad is attached.
VirtualGamepad::~VirtualGamepad() {
    Detach();
    if (_impl->started) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

bool VirtualGamepad::Attached() const {
    return _impl->joystick != nullptr;
}

// A throw leaves `joystick` null, so the pad still counts as detached and Attach may be tried
// again.
void VirtualGamepad::Attach() {
    if (Attached()) {
        return;
    }
    if (!_impl->started) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            throw std::runtime_error(std::string("Joysticks are not available: ") + SDL_GetError());
        }
        _impl->started = true;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // The count is the last index plus one: DPAD_RIGHT is 14, so there are 15 buttons, 0 to 14,
    // covering all that SdlButton returns.
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.name = "Virtual pad";
    desc.userdata = _impl.get();
    desc.Rumble = &Impl::OnRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        throw std::runtime_error(std::string("Could not attach a virtual pad: ") + SDL_GetError());
    }
    _impl->joystick = SDL_JoystickOpen(index);
    if (_impl->joystick == nullptr) {
        // The device is already plugged in at this point; without this it would stay behind with
        // no handle for Detach to find it by.
        SDL_JoystickDetachVirtual(index);
        throw std::runtime_error(std::string("Could not open the virtual pad: ") + SDL_GetError());
    }
    _impl->id = SDL_JoystickInstanceID(_impl->joystick);
}

void VirtualGamepad::Detach() {
    if (!Attached()) {
        return;
    }
    // The device index moves as other pads come and go; look ours up by its id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // The loop stops at the match, since detaching shifts the indices after it.
        if (SDL_JoystickGetDeviceInstanceID(index) == _impl->id) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
    // The handle is closed even if the device was no longer listed.
    SDL_JoystickClose(_impl->joystick);
    _impl->joystick = nullptr;
    _impl->id = -1;
}

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
    const SDL_GameControllerButton sdl = SdlButton(button);
    if (Attached() && sdl != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(_impl->joystick, sdl, down ? SDL_PRESSED : SDL_RELEASED);
    }
}

void VirtualGamepad::SetAxis(GamepadAxis axis, float value) {
    const SDL_GameControllerAxis sdl = SdlAxis(axis);
    if (!Attached() || sdl == SDL_CONTROLLER_AXIS_INVALID) {
        return;
    }
    // The clamp keeps the product within Sint16. LeftY at 0.5 is sent as -16383, and AxisFrom in
    // the translator turns it back into about 0.5.
    float raw = std::clamp(value, -1.0f, 1.0f);
    // SDL's sticks grow downwards; ours grow upwards.
    if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) {
        raw = -raw;
    }
    SDL_JoystickSetVirtualAxis(_impl->joystick, sdl, static_cast<Sint16>(raw * 32767.0f));
}

int VirtualGamepad::RumbleCount() const {
    return _impl->rumbles;
}

float VirtualGamepad::LastRumble() const {
    return _impl->lastRumble;
}

} // namespace engine::input
