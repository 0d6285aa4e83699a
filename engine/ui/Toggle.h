#pragma once
// A switch: a click flips isOn and raises onValueChanged with the new value. `graphic` (the check mark)
// is shown only while on.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    core::Event<bool> onValueChanged;
    core::WeakRef<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    void ShowGraphic();

    bool _isOn = false;
};

} // namespace engine::ui
