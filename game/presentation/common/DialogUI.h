#pragma once
// A yes/no dialog. It only reports the answer; its owner decides whether it closes.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/presentation/common/MenuWindow.h"

class DialogUI final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> yesButton;
    engine::core::WeakRef<engine::ui::Button> noButton;
    engine::core::Event<> OnYes;
    engine::core::Event<> OnNo;

    // Initialising again does not make one click answer twice.
    void Init(bool startOpenedValue = false) override;

private:
    engine::core::ScopedConnection _yes;
    engine::core::ScopedConnection _no;
};
