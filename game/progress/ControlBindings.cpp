/*
 * Turns stored key and button names into usable bindings and checks new choices before storing
 * them. KeyName and PadName select the string that belongs to an action; Key and PadButton resolve
 * it, falling back to the default. The assign methods compare against those resolved values and
 * then overwrite one name. ToInputBindings builds the input system's table from the same resolved
 * values, so what is refused as taken matches what really steers the game.
 */
#include "game/progress/ControlBindings.h"

#include "engine/input/InputNames.h"

#include <algorithm>

using engine::input::GamepadButton;
using engine::input::InputNames;
using engine::input::KeyCode;
using Action = ControlBindings::Action;

std::string& ControlBindings::KeyName(Action action) {
    // Casting const away is allowed because this overload runs on an object that is not const.
    return const_cast<std::string&>(static_cast<const ControlBindings&>(*this).KeyName(action));
}

const std::string& ControlBindings::KeyName(Action action) const {
    switch (action) {
    case Action::Up:
        return up;
    case Action::Down:
        return down;
    case Action::Left:
        return left;
    case Action::Right:
        return right;
    case Action::PlaceBomb:
        return placeBomb;
    case Action::Pause:
        // Pause leaves the switch for the final return, which gives the function a result on every
        // path.
        break;
    }
    return pause;
}

std::string* ControlBindings::PadName(Action action) {
    return const_cast<std::string*>(static_cast<const ControlBindings&>(*this).PadName(action));
}

const std::string* ControlBindings::PadName(Action action) const {
    if (action == Action::PlaceBomb) {
        return &padPlaceBomb;
    }
    // Steering actions have no pad name, and null tells the callers so.
    return action == Action::Pause ? &padPause : nullptr;
}

bool ControlBindings::Reserved(KeyCode key) {
    return key == KeyCode::None || key == KeyCode::Count || key == KeyCode::Escape ||
           key == KeyCode::Return || key == KeyCode::Tab || key == KeyCode::F11;
}

namespace {
bool PadChoice(GamepadButton button) {
    // The d-pad steers and the guide button belongs to the system.
    switch (button) {
    case GamepadButton::A:
    case GamepadButton::B:
    case GamepadButton::X:
    case GamepadButton::Y:
    case GamepadButton::Back:
    case GamepadButton::Start:
    case GamepadButton::LeftShoulder:
    case GamepadButton::RightShoulder:
        return true;
    default:
        return false;
    }
}
} // namespace

KeyCode ControlBindings::Key(Action action) const {
    const auto key = InputNames::KeyFrom(KeyName(action));
    // Reserved keys are refused on reading too, since a stored record need not have passed
    // AssignKey. A pause key stored as "Escape" therefore gives P.
    if (key && !Reserved(*key)) {
        return *key;
    }
    // Dereferenced without a test, so each default name in the class must be one that InputNames
    // knows.
    return *InputNames::KeyFrom(ControlBindings().KeyName(action));
}

std::optional<GamepadButton> ControlBindings::PadButton(Action action) const {
    const std::string* name = PadName(action);
    if (name == nullptr) {
        return std::nullopt;
    }
    const auto button = InputNames::ButtonFrom(*name);
    // The stored name must be both known and a permitted choice; otherwise this action alone
    // returns to its default.
    if (button && PadChoice(*button)) {
        return button;
    }
    return InputNames::ButtonFrom(*ControlBindings().PadName(action));
}

std::optional<ControlBindings::Refusal> ControlBindings::AssignKey(Action action, KeyCode key) {
    if (Reserved(key)) {
        return Refusal{};
    }
    for (Action other : Actions) {
        // Compares the keys in effect, not the stored texts. If `left` holds an unknown name, Left
        // still answers to LeftArrow, and giving LeftArrow to Up is refused with Left as the
        // holder. The action itself is skipped, so choosing its present key again succeeds.
        if (other != action && Key(other) == key) {
            return Refusal{other};
        }
    }
    KeyName(action) = std::string(InputNames::Key(key));
    return std::nullopt;
}

std::optional<ControlBindings::Refusal> ControlBindings::AssignPadButton(Action action,
                                                                         GamepadButton button) {
    std::string* name = PadName(action);
    // A steering action or a button outside the permitted set is refused without naming a holder.
    if (name == nullptr || !PadChoice(button)) {
        return Refusal{};
    }
    for (Action other : PadActions) {
        if (other != action && PadButton(other) == button) {
            return Refusal{other};
        }
    }
    *name = std::string(InputNames::Button(button));
    return std::nullopt;
}

std::string ControlBindings::ActionTextKey(Action action) {
    switch (action) {
    case Action::Up:
        return "str_controls_up";
    case Action::Down:
        return "str_controls_down";
    case Action::Left:
        return "str_controls_left";
    case Action::Right:
        return "str_controls_right";
    case Action::PlaceBomb:
        return "str_controls_bomb";
    case Action::Pause:
        break;
    }
    return "str_controls_pause";
}

engine::input::InputBindings ControlBindings::ToInputBindings() const {
    engine::input::InputBindings bindings = engine::input::InputBindings::Default();
    // All keys in effect are gathered first, because whether a WASD key is free depends on every
    // action, not just on the one being bound.
    std::vector<KeyCode> chosen;
    chosen.reserve(Actions.size());
    for (Action action : Actions) {
        chosen.push_back(Key(action));
    }
    // WASD stay as a second way to steer, but never over a key chosen for something else.
    auto alternate = [&](KeyCode key, KeyCode own) {
        // With the defaults, Left gets LeftArrow and A. Once A plants bombs, Left keeps LeftArrow
        // alone, so one press cannot do both.
        const bool free = std::find(chosen.begin(), chosen.end(), key) == chosen.end() || key == own;
        return free ? std::vector<KeyCode>{own, key} : std::vector<KeyCode>{own};
    };
    // Axes are matched by name and just their key lists are replaced; other axes and settings keep
    // the engine's defaults.
    for (auto& axis : bindings.axes) {
        if (axis.name == "Horizontal") {
            axis.negativeKeys = alternate(KeyCode::A, Key(Action::Left));
            axis.positiveKeys = alternate(KeyCode::D, Key(Action::Right));
        } else if (axis.name == "Vertical") {
            axis.negativeKeys = alternate(KeyCode::S, Key(Action::Down));
            axis.positiveKeys = alternate(KeyCode::W, Key(Action::Up));
        }
    }
    bindings.buttons.clear();
    // Both dereferences hold because these two actions have a pad name, and their default names
    // must be known to InputNames.
    bindings.buttons.push_back({"PlaceBomb", {Key(Action::PlaceBomb)}, {*PadButton(Action::PlaceBomb)}});
    // Escape is reserved, so it cannot repeat the chosen pause key.
    bindings.buttons.push_back({"Pause", {Key(Action::Pause), KeyCode::Escape}, {*PadButton(Action::Pause)}});
    return bindings;
}
