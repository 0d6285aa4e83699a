#pragma once
// The look of an on/off switch: the handle slides between two positions while the "on" and "off"
// backgrounds cross-fade, following the toggle on the same object.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

class SlideToggle : public engine::core::Component {
public:
    engine::core::WeakRef<engine::ui::Image> disabledMask;
    engine::core::WeakRef<engine::ui::Image> enabledMask;
    engine::core::WeakRef<engine::ui::RectTransform> handle;
    float enabledX = 0.0f;  // the handle's anchored X when on
    float disabledX = 0.0f; // and when off

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    // Fades and slides over uiFadeTime of real time, from wherever a running change has got to.
    void SetEnabled(bool value);

protected:
    void Start() override;
    virtual void OnValueChanged(bool value);

private:
    engine::core::WeakRef<engine::ui::Toggle> _toggle;
    engine::core::ScopedConnection _valueChanged;
    bool _subscribed = false;
};
