/*
 * Routes keyboard input to one window at a time and moves a focus among its controls. A navigator
 * enters a shared static list on Awake; its Update notes when its window has just opened, numbers
 * that opening, and acts on keys only if Top() picks it from the list. LateUpdate then attaches
 * the highlight frame to the focused item. The keyboard-in-use flag, the opening counter and the
 * used-key mark are shared by all navigators.
 */
#include "game/presentation/common/KeyboardNavigator.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/common/MenuWindow.h"

#include <algorithm>

using engine::input::Input;
using engine::input::KeyCode;

namespace {

// Open, and so is every window it lies in: a panel left open inside a closed screen does not count.
bool Open(const MenuWindow* window) {
    // A navigator without a window counts as closed, so Top() passes it over.
    if (window == nullptr || !window->IsOpened()) {
        return false;
    }
    for (const engine::core::GameObject* above = window->GetGameObject().Parent(); above != nullptr;
         above = above->Parent()) {
        if (const auto* outer = above->GetComponent<MenuWindow>(); outer != nullptr && !outer->IsOpened()) {
            return false;
        }
    }
    return true;
}

} // namespace

void KeyboardNavigator::Awake() {
    _all.push_back(this);
}

void KeyboardNavigator::OnDestroy() {
    // The list holds raw pointers, so an entry left behind would have Top() read a destroyed
    // navigator.
    _all.erase(std::remove(_all.begin(), _all.end(), this), _all.end());
}

KeyboardNavigator* KeyboardNavigator::Top() {
    KeyboardNavigator* top = nullptr;
    for (KeyboardNavigator* navigator : _all) {
        if (!navigator->IsActiveAndEnabled() || !Open(navigator->window.Get())) {
            continue;
        }
        // Modal outranks opening order, which only decides between equals: a modal card opened 3rd
        // beats a plain window opened 5th, but of two plain windows the 5th wins.
        if (top == nullptr || (navigator->modal && !top->modal) ||
            (navigator->modal == top->modal && navigator->_openedAt > top->_openedAt)) {
            top = navigator;
        }
    }
    return top;
}

bool KeyboardNavigator::Usable(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return false;
    }
    const engine::ui::Selectable* item = items[static_cast<size_t>(index)].Get();
    return item != nullptr && item->GetGameObject().ActiveInHierarchy() && item->IsInteractable();
}

engine::ui::Selectable* KeyboardNavigator::FocusedItem() const {
    return Usable(_focused) ? items[static_cast<size_t>(_focused)].Get() : nullptr;
}

void KeyboardNavigator::Focus(int index) {
    // Only a real change of index counts as the player's choice; from then on Update stops
    // returning the focus to the first usable item.
    if (index != _focused && index >= 0 && index < static_cast<int>(items.size())) {
        _chosen = true;
    }
    SetFocus(index);
}

void KeyboardNavigator::SetFocus(int index) {
    if (index == _focused || index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    // Stored before the event is raised, so a listener calling Focused() reads the new index.
    _focused = index;
    FocusChanged.Raise(index);
}

void KeyboardNavigator::FocusFirstUsable() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (Usable(i)) {
            SetFocus(i);
            return;
        }
    }
}

void KeyboardNavigator::Move(int step) {
    const int count = static_cast<int>(items.size());
    for (int tried = 1; tried <= count; ++tried) {
        // Wraps at both ends; the second addition of count undoes C++'s negative remainder. With 4
        // items, focus 0 and step -1: -1 % 4 is -1, plus 4 is 3. The last try lands on the current
        // item again, and an empty list never reaches the division.
        const int next = ((_focused + step * tried) % count + count) % count;
        if (Usable(next)) {
            SetFocus(next);
            return;
        }
    }
}

void KeyboardNavigator::Activate() {
    engine::ui::Selectable* item = FocusedItem();
    if (item == nullptr) {
        return;
    }
    if (auto* button = dynamic_cast<engine::ui::Button*>(item)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(item)) {
        toggle->SetIsOn(!toggle->IsOn());
    }
}

void KeyboardNavigator::Escape() {
    // A button that is set but not interactable counts as none here, so the window closes instead.
    if (engine::ui::Button* button = escapeButton.Get(); button != nullptr && button->IsInteractable()) {
        button->Press();
    } else if (MenuWindow* shown = window.Get()) {
        shown->Close();
    }
}

void KeyboardNavigator::KeyUsedThisFrame() {
    // Stored one higher than the frame number so that the initial 0 matches no frame, not even
    // frame 0; Update adds the same 1 when it compares.
    _keyUsedOnFrame = engine::core::Time::FrameCount() + 1;
}

void KeyboardNavigator::Update() {
    const bool open = Open(window.Get());
    // Checked before the early returns, so a pointer press ends keyboard use even when this
    // navigator's window is closed.
    if (Input::PointerDown()) {
        _keyboardInUse = false;
    }
    if (open && !_wasOpen) {
        _openedAt = ++_openings;
        _chosen = false;
        FocusFirstUsable();
        // The key that opened this window is not also its first key.
        _wasOpen = true;
        return;
    }
    _wasOpen = open;
    if (open && !_chosen) {
        // Until the player moves the focus it rests on the first control that can be used, also when
        // the window's body shows only after the window opened (the level window under the tutorial).
        FocusFirstUsable();
    }
    if (!open || Top() != this || items.empty() || _keyUsedOnFrame == engine::core::Time::FrameCount() + 1) {
        return;
    }
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    auto* slider = dynamic_cast<engine::ui::Slider*>(FocusedItem());
    bool used = true;
    if (Input::GetKeyDown(KeyCode::DownArrow) || (Input::GetKeyDown(KeyCode::Tab) && !shift)) {
        Move(1);
        // Move leaves _chosen alone, so it is set here; otherwise the next frame's
        // FocusFirstUsable would pull the focus back to the first item.
        _chosen = true;
    } else if (Input::GetKeyDown(KeyCode::UpArrow) || (Input::GetKeyDown(KeyCode::Tab) && shift)) {
        Move(-1);
        _chosen = true;
    } else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow)) {
        const int step = Input::GetKeyDown(KeyCode::RightArrow) ? 1 : -1;
        if (slider != nullptr) {
            // The step is a share of the slider's range: with sliderStep 0.1 and a range of 0 to
            // 5, one press changes the value by 0.5.
            slider->SetValue(slider->Value() +
                             static_cast<float>(step) * sliderStep * (slider->maxValue - slider->minValue));
            _chosen = true;
        } else if (horizontal) {
            Move(step);
            _chosen = true;
        } else {
            // An arrow that does nothing here must not make the highlight appear.
            used = false;
        }
    } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) {
        // If the focused item cannot be used and no key was in use yet, this steps to the next
        // usable one, which the same press then activates.
        if (!_keyboardInUse && FocusedItem() == nullptr) {
            Move(1);
        }
        Activate();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Escape();
    } else {
        used = false;
    }
    if (used) {
        _keyboardInUse = true;
    }
}

void KeyboardNavigator::LateUpdate() {
    PlaceHighlight();
}

void KeyboardNavigator::PlaceHighlight() {
    engine::core::GameObject* frame = highlight.Get();
    if (frame == nullptr) {
        return;
    }
    engine::ui::Selectable* item = _keyboardInUse && Top() == this ? FocusedItem() : nullptr;
    if (item == nullptr) {
        frame->SetActive(false);
        return;
    }
    engine::core::GameObject* target = &item->GetGameObject();
    // Reparenting and layout are done only when the target changes. Anchors stretched over the
    // item plus a sizeDelta of 24 leave the frame 12 units outside it on each side.
    if (_highlightOn != target) {
        frame->SetParent(target, false);
        auto& rect = engine::ui::RectTransform::Of(*frame);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {0.0f, 0.0f};
        rect.sizeDelta = {24.0f, 24.0f};
        _highlightOn = target;
    }
    frame->SetActive(true);
}
