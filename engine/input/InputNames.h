#pragma once
// Stable names of keys and pad buttons: what preferences store and scripts write ("LeftArrow",
// "Space", "A", "Start"). They never change, whatever the keyboard's layout or the interface language.

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

#include <optional>
#include <string_view>

namespace engine::input {

class InputNames final {
public:
    InputNames() = delete;

    // Empty for KeyCode::None and Count.
    static std::string_view Key(KeyCode key);
    static std::optional<KeyCode> KeyFrom(std::string_view name);
    static std::string_view Button(GamepadButton button);
    static std::optional<GamepadButton> ButtonFrom(std::string_view name);
};

} // namespace engine::input
