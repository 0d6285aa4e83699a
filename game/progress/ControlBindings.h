#pragma once
// The player's keys and pad buttons for steering, planting a bomb and pausing, kept in the preferences
// by their stable names. Each action has one key of the player's choosing; WASD steer as well unless a
// key of theirs is one of them, and Escape always pauses and leaves windows. A key or button already
// used by another action is refused, as are the keys the interface keeps for itself.
//
// A stored name the game does not know (another build's, a damaged record) falls back to that
// action's default alone.

#include "engine/input/GamepadButton.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <optional>
#include <string>

struct ControlBindings {
    enum class Action { Up, Down, Left, Right, PlaceBomb, Pause };
    static constexpr std::array<Action, 6> Actions = {Action::Up,    Action::Down,      Action::Left,
                                                      Action::Right, Action::PlaceBomb, Action::Pause};
    // The actions a pad button can be chosen for; the stick and the d-pad always steer.
    static constexpr std::array<Action, 2> PadActions = {Action::PlaceBomb, Action::Pause};

    std::string up = "UpArrow";
    std::string down = "DownArrow";
    std::string left = "LeftArrow";
    std::string right = "RightArrow";
    std::string placeBomb = "Space";
    std::string pause = "P";
    std::string padPlaceBomb = "A";
    std::string padPause = "Start";

    template <class V> void Describe(V& v) {
        v("up", up);
        v("down", down);
        v("left", left);
        v("right", right);
        v("placeBomb", placeBomb);
        v("pause", pause);
        v("padPlaceBomb", padPlaceBomb);
        v("padPause", padPause);
    }

    struct Refusal {
        // The action that has it already; none when the interface keeps it (Escape, Enter, Tab, F11)
        // or it is no choice for that action.
        std::optional<Action> takenBy;
    };

    // The key or button the action has now (its default when the stored name is unknown).
    engine::input::KeyCode Key(Action action) const;
    std::optional<engine::input::GamepadButton> PadButton(Action action) const;

    // Gives the action that key or button; the refusal says why not, and nothing changes then.
    std::optional<Refusal> AssignKey(Action action, engine::input::KeyCode key);
    std::optional<Refusal> AssignPadButton(Action action, engine::input::GamepadButton button);

    static bool Reserved(engine::input::KeyCode key);
    // The localisation key of the action's name ("str_controls_up").
    static std::string ActionTextKey(Action action);

    // What the input system reads: the engine's defaults with these keys and buttons in their place.
    engine::input::InputBindings ToInputBindings() const;

    bool operator==(const ControlBindings&) const = default;

private:
    std::string& KeyName(Action action);
    const std::string& KeyName(Action action) const;
    std::string* PadName(Action action);
    const std::string* PadName(Action action) const;
};
