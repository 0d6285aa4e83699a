/*
 * Keeps the switch at its confirmed value and turns taps into requests for the owner.
 */
#include "game/presentation/settings/ProfileSlideToggle.h"

#include "engine/ui/Toggle.h"

engine::ui::Toggle* ProfileSlideToggle::FindToggle() {
    if (!_own) {
        _own = GetComponent<engine::ui::Toggle>();
    }
    return _own.Get();
}

// Reads only the cached toggle, so it reports off until FindToggle has run, as it does in Init.
bool ProfileSlideToggle::IsOn() const {
    const engine::ui::Toggle* toggle = _own.Get();
    return toggle != nullptr && toggle->IsOn();
}

void ProfileSlideToggle::Init(bool value) {
    if (engine::ui::Toggle* toggle = FindToggle()) {
        toggle->SetIsOnWithoutNotify(value);
    }
    SlideToggle::Start();
    SetEnabled(value);
}

void ProfileSlideToggle::OnValueChanged(bool value) {
    if (engine::ui::Toggle* toggle = FindToggle()) {
        // Undone before the event: a handler that calls SetToggleValue at once would otherwise
        // have its result overwritten.
        toggle->SetIsOnWithoutNotify(!value);
    }
    OnToggleAttempt.Raise(value);
}

void ProfileSlideToggle::SetToggleValue(bool value) {
    if (engine::ui::Toggle* toggle = FindToggle()) {
        toggle->SetIsOnWithoutNotify(value);
    }
    SetEnabled(value);
    OnToggle.Raise(value);
}
