#pragma once
// What drives the named axes and buttons. The defaults are the game's: "Horizontal" and "Vertical"
// from the arrows, WASD, the left stick and the d-pad; "PlaceBomb" from Space and pad A; "Pause" from P,
// Escape and pad Start.

#include "engine/input/GamepadAxis.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <vector>

namespace engine::input {

struct InputBindings {
    struct Axis {
        std::string name;
        std::vector<KeyCode> negativeKeys;
        std::vector<KeyCode> positiveKeys;
        std::vector<GamepadButton> negativeButtons;
        std::vector<GamepadButton> positiveButtons;
        std::vector<GamepadAxis> sticks;
    };
    struct Button {
        std::string name;
        std::vector<KeyCode> keys;
        std::vector<GamepadButton> buttons;
    };

    std::vector<Axis> axes;
    std::vector<Button> buttons;
    // Stick deflection below this reads as 0; above it the rest of the travel is stretched to 0..1, so
    // a worn stick that rests at 0.15 does not walk the pig.
    float deadZone = 0.2f;

    const Axis* FindAxis(const std::string& name) const {
        for (const Axis& axis : axes) {
            if (axis.name == name) {
                return &axis;
            }
        }
        return nullptr;
    }
    const Button* FindButton(const std::string& name) const {
        for (const Button& button : buttons) {
            if (button.name == name) {
                return &button;
            }
        }
        return nullptr;
    }

    static InputBindings Default() {
        InputBindings bindings;
        bindings.axes.push_back({"Horizontal",
                                 {KeyCode::LeftArrow, KeyCode::A},
                                 {KeyCode::RightArrow, KeyCode::D},
                                 {GamepadButton::DPadLeft},
                                 {GamepadButton::DPadRight},
                                 {GamepadAxis::LeftX}});
        bindings.axes.push_back({"Vertical",
                                 {KeyCode::DownArrow, KeyCode::S},
                                 {KeyCode::UpArrow, KeyCode::W},
                                 {GamepadButton::DPadDown},
                                 {GamepadButton::DPadUp},
                                 {GamepadAxis::LeftY}});
        bindings.buttons.push_back({"PlaceBomb", {KeyCode::Space}, {GamepadButton::A}});
        bindings.buttons.push_back({"Pause", {KeyCode::P, KeyCode::Escape}, {GamepadButton::Start}});
        return bindings;
    }
};

} // namespace engine::input
