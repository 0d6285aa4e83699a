#pragma once
// Lets a window be used from the keyboard alone: Up and Down (and Tab) move a frame between its
// controls, Left and Right move along a row or change the value of a slider, Enter and Space press,
// Escape leaves. Only the navigator of the window opened last among those open hears the keys, so a
// dialog over a screen takes them from the screen below. The frame shows only once a key was used.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <vector>

namespace engine::ui {
class Button;
class Selectable;
} // namespace engine::ui
class MenuWindow;

class KeyboardNavigator final : public engine::core::Component {
public:
    // In reading order.
    std::vector<engine::core::WeakRef<engine::ui::Selectable>> items;
    engine::core::WeakRef<MenuWindow> window;
    engine::core::WeakRef<engine::core::GameObject> highlight;
    // Pressed on Escape; without one Escape closes the window.
    engine::core::WeakRef<engine::ui::Button> escapeButton;
    // Left and Right move between items as well as Up and Down (a row of buttons).
    bool horizontal = false;
    // A card over the whole screen (a tutorial step): while its window is open it hears the keys, even
    // when a window below it opened later, and those windows hear none.
    bool modal = false;
    float sliderStep = 0.1f;
    // Raised with the new index whenever the focus moves.
    engine::core::Event<int> FocusChanged;

    int Focused() const { return _focused; }
    void Focus(int index);
    engine::ui::Selectable* FocusedItem() const;
    // Presses the focused item as Enter would.
    void Activate();
    bool IsTop() const { return Top() == this; }

    // The navigator that hears the keys this frame, if any.
    static KeyboardNavigator* Top();
    // Whether the player is using the keyboard (a key pressed since the last pointer press).
    static bool KeyboardInUse() { return _keyboardInUse; }
    // Someone else acted on this frame's key (closing a card over a window): no navigator acts on it too.
    static void KeyUsedThisFrame();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Usable(int index) const;
    void SetFocus(int index);
    void FocusFirstUsable();
    void Move(int step);
    void Escape();
    void PlaceHighlight();

    static inline std::vector<KeyboardNavigator*> _all;
    static inline uint64_t _openings = 0;
    static inline bool _keyboardInUse = false;
    static inline uint64_t _keyUsedOnFrame = 0;
    uint64_t _openedAt = 0;
    bool _wasOpen = false;
    bool _chosen = false; // the player moved the focus since the window opened
    int _focused = 0;
    engine::core::GameObject* _highlightOn = nullptr;
};
