/*
 * Converts keys and pad buttons to text and back through two constant tables. An enumerator's
 * numeric value is its position in the table, so finding a name is a bounds-checked index, and
 * finding an enumerator is a linear search whose position is cast back. Both directions therefore
 * depend on the tables and the enums keeping the same order.
 */
#include "engine/input/InputNames.h"

#include <array>

namespace engine::input {
namespace {

// A name must sit at the numeric value of its KeyCode: with the blank slot as 0, "A" is 1, "Space"
// is 41 and "F12" is 64. A key inserted in the enum needs its name at the same place here, or the
// keys after it get wrong names. The compiler rejects too many names, but too few only leave the
// last slots blank.
constexpr std::array<std::string_view, kKeyCodeCount> kKeys = {"",           "A",           "B",
                                                               "C",          "D",           "E",
                                                               "F",          "G",           "H",
                                                               "I",          "J",           "K",
                                                               "L",          "M",           "N",
                                                               "O",          "P",           "Q",
                                                               "R",          "S",           "T",
                                                               "U",          "V",           "W",
                                                               "X",          "Y",           "Z",
                                                               "Alpha0",     "Alpha1",      "Alpha2",
                                                               "Alpha3",     "Alpha4",      "Alpha5",
                                                               "Alpha6",     "Alpha7",      "Alpha8",
                                                               "Alpha9",     "UpArrow",     "DownArrow",
                                                               "LeftArrow",  "RightArrow",  "Space",
                                                               "Escape",     "Return",      "Backspace",
                                                               "Tab",        "BackQuote",   "LeftShift",
                                                               "RightShift", "LeftControl", "RightControl",
                                                               "LeftAlt",    "RightAlt",    "F1",
                                                               "F2",         "F3",          "F4",
                                                               "F5",         "F6",          "F7",
                                                               "F8",         "F9",          "F10",
                                                               "F11",        "F12"};

// The same rule holds for GamepadButton, but without a blank slot: "A" is 0 and "DPadRight" is 14.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtons = {"A",
                                                                        "B",
                                                                        "X",
                                                                        "Y",
                                                                        "Back",
                                                                        "Start",
                                                                        "Guide",
                                                                        "LeftStick",
                                                                        "RightStick",
                                                                        "LeftShoulder",
                                                                        "RightShoulder",
                                                                        "DPadUp",
                                                                        "DPadDown",
                                                                        "DPadLeft",
                                                                        "DPadRight"};

} // namespace

std::string_view InputNames::Key(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // A negative value becomes a very large index in the cast, so this one test covers both ends
    // of the table. The view points at a string literal and stays valid for the whole run.
    return index < kKeys.size() ? kKeys[index] : std::string_view();
}

std::optional<KeyCode> InputNames::KeyFrom(std::string_view name) {
    // Starts at 1 to pass over the blank slot, so a search never yields KeyCode::None. The
    // comparison is exact: "Space" gives the key with value 41, "space" gives nothing.
    for (size_t i = 1; i < kKeys.size(); ++i) {
        if (kKeys[i] == name) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

std::string_view InputNames::Button(GamepadButton button) {
    const auto index = static_cast<size_t>(button);
    return index < kButtons.size() ? kButtons[index] : std::string_view();
}

std::optional<GamepadButton> InputNames::ButtonFrom(std::string_view name) {
    // Starts at 0, unlike the key search, because the first slot is a real button.
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i] == name) {
            return static_cast<GamepadButton>(i);
        }
    }
    return std::nullopt;
}

} // namespace engine::input
