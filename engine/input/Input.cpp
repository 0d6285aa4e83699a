/*
 * Forwards static input queries to whichever input system is current, so gameplay code needs no
 * reference to it. Queries go through Read, which looks the system up on each call and returns a
 * neutral value when there is none. Rumble is the one call that acts on the system, so it does its
 * own lookup. No input state is kept here.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {
// R is deduced from the fallback alone, and the result of the lambda is converted to it. The
// fallback must therefore have the exact return type: a plain 0 for a count would pass it through
// int. The lambdas may capture arguments by reference because they run before Read returns.
template <class F, class R> R Read(F read, R fallback) {
    const InputSystem* system = InputSystem::Current();
    return system != nullptr ? read(*system) : fallback;
}
} // namespace

bool Input::GetKey(KeyCode key) {
    return Read([&](const InputSystem& s) { return s.GetKey(key); }, false);
}
bool Input::GetKeyDown(KeyCode key) {
    return Read([&](const InputSystem& s) { return s.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(KeyCode key) {
    return Read([&](const InputSystem& s) { return s.GetKeyUp(key); }, false);
}
bool Input::AnyKey() {
    return Read([](const InputSystem& s) { return s.AnyKey(); }, false);
}
// The name is passed on as given; the matching of names to keys and pad buttons is left to the
// system.
bool Input::GetButton(const std::string& name) {
    return Read([&](const InputSystem& s) { return s.GetButton(name); }, false);
}
bool Input::GetButtonDown(const std::string& name) {
    return Read([&](const InputSystem& s) { return s.GetButtonDown(name); }, false);
}
bool Input::GetButtonUp(const std::string& name) {
    return Read([&](const InputSystem& s) { return s.GetButtonUp(name); }, false);
}
float Input::GetAxis(const std::string& name) {
    return Read([&](const InputSystem& s) { return s.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(const std::string& name) {
    return Read([&](const InputSystem& s) { return s.GetAxisRaw(name); }, 0.0f);
}
bool Input::GetGamepadButton(GamepadButton button) {
    return Read([&](const InputSystem& s) { return s.GetGamepadButton(button); }, false);
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    return Read([&](const InputSystem& s) { return s.GetGamepadButtonDown(button); }, false);
}
// Zero is typed as size_t so that Read returns a size_t.
size_t Input::GamepadCount() {
    return Read([](const InputSystem& s) { return s.GamepadCount(); }, size_t{0});
}
// With no system the pointer is reported, so callers always get a valid device.
InputDevice Input::LastDevice() {
    return Read([](const InputSystem& s) { return s.LastDevice(); }, InputDevice::Pointer);
}
// Needs a system it can change, while Read hands out a const one. Without a system the request is
// dropped silently.
void Input::Rumble(float strength, double seconds) {
    if (InputSystem* system = InputSystem::Current()) {
        system->Rumble(strength, seconds);
    }
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    return Read([&](const InputSystem& s) { return s.GetGamepadAxis(axis); }, 0.0f);
}
// The fallback is a default vector, so the result alone does not tell whether a pointer exists.
math::Vector2 Input::PointerPosition() {
    return Read([](const InputSystem& s) { return s.PointerPosition(); }, math::Vector2{});
}
bool Input::PointerHeld() {
    return Read([](const InputSystem& s) { return s.PointerHeld(); }, false);
}
bool Input::PointerDown() {
    return Read([](const InputSystem& s) { return s.PointerDown(); }, false);
}
bool Input::PointerUp() {
    return Read([](const InputSystem& s) { return s.PointerUp(); }, false);
}
math::Vector2 Input::PointerDelta() {
    return Read([](const InputSystem& s) { return s.PointerDelta(); }, math::Vector2{});
}
size_t Input::TouchCount() {
    return Read([](const InputSystem& s) { return s.TouchCount(); }, size_t{0});
}

} // namespace engine::input
