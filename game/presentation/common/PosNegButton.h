#pragma once
// A button that says whether it is a positive (confirm, play) or a negative (close, cancel) one, so the
// interface sound can tell them apart.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

class PosNegButton final : public engine::core::Component {
public:
    engine::core::Event<bool> Clicked;
    bool positive = true;

    // The button's interactable state; false while the object has no button.
    bool Clickable() const;
    void SetClickable(bool value);

    // Raises Clicked(positive); code calls it to simulate a click.
    void Invoke();

protected:
    void Start() override;

private:
    engine::ui::Button* FindButton() const;

    mutable engine::core::WeakRef<engine::ui::Button> _button;
    engine::core::ScopedConnection _click;
};
