#pragma once
// The connections tab: the Google and Apple sign-in switches (Apple only where the device offers it)
// and the log-out button.

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

namespace engine::ui {
class Button;
}
class ProfileSlideToggle;

class ConnectionsUI final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Button> exitButton;
    engine::core::WeakRef<ProfileSlideToggle> googleToggle;
    engine::core::WeakRef<ProfileSlideToggle> appleToggle;
    engine::core::WeakRef<engine::core::GameObject> appleButton;

    void Init(bool startOpenedValue = false) override;
    void ShowExitButton(bool value);
};
