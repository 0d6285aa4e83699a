#pragma once
// A sign-in switch that never flips itself: a tap only asks (OnToggleAttempt), and the owner flips it
// with SetToggleValue once the sign-in or unlink it started has succeeded.

#include "engine/core/Event.h"
#include "game/presentation/common/SlideToggle.h"

class ProfileSlideToggle final : public SlideToggle {
public:
    engine::core::Event<bool> OnToggleAttempt;
    engine::core::Event<bool> OnToggle;

    bool IsOn() const;
    // Sets the switch without asking anyone, then starts the slide toggle on it.
    void Init(bool value);
    void SetToggleValue(bool value);

protected:
    void Start() override {}
    void OnValueChanged(bool value) override;

private:
    engine::ui::Toggle* FindToggle();

    engine::core::WeakRef<engine::ui::Toggle> _own;
};
