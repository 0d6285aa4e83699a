/*
 * Holds back presses for a short real-time delay. Opening clears _clickable and sets a deadline,
 * Update lifts the block once that has passed, and both ways of pressing test it before raising
 * OnClick. Releases and drags pass through regardless.
 */
#include "game/presentation/common/TutorialWindow.h"

#include "engine/core/Time.h"
#include "game/presentation/common/UIConfig.h"

void TutorialWindow::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    if (startOpenedValue) {
        BlockClicks();
    }
}

void TutorialWindow::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    // Read before the base call changes it: opening a card that is already open must not restart
    // the delay.
    const bool wasOpened = IsOpened();
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (value && !wasOpened) {
        BlockClicks();
    }
}

void TutorialWindow::BlockClicks() {
    _clickable = false;
    _clickableAt = engine::core::Time::UnscaledTime() + UIConfig::I().delayBetweenTutorialClicks;
}

void TutorialWindow::Update() {
    if (!_clickable && IsOpened() && engine::core::Time::UnscaledTime() >= _clickableAt) {
        _clickable = true;
    }
}

bool TutorialWindow::Press() {
    if (!_clickable || !IsOpened()) {
        return false;
    }
    // A press from code has no screen position, so it carries default pointer data and skips the
    // area test.
    engine::ui::PointerEventData data;
    OnClick.Raise(data);
    return true;
}

void TutorialWindow::OnPointerDown(engine::ui::PointerEventData& data) {
    if (!_clickable || !IsOpened()) {
        return;
    }
    if (engine::ui::RectTransform* area = clickAreaToContinue.Get();
        area != nullptr && !area->ContainsScreenPoint(data.position)) {
        return;
    }
    OnClick.Raise(data);
}

void TutorialWindow::OnPointerUp(engine::ui::PointerEventData& data) {
    OnPointerReleased.Raise(data);
}

void TutorialWindow::OnDrag(engine::ui::PointerEventData& data) {
    OnDragged.Raise(data);
}
