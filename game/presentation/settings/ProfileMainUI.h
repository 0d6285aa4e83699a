#pragma once
// The profile tab: who is signed in, with which providers, and the lifetime play time and tries used.

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <string>

namespace engine::ui {
class Text;
}

class ProfileMainUI final : public MenuWindow {
public:
    engine::core::WeakRef<engine::ui::Text> usernameText;
    engine::core::WeakRef<engine::core::GameObject> googleIcon;
    engine::core::WeakRef<engine::core::GameObject> appleIcon;
    engine::core::WeakRef<engine::core::GameObject> emailIcon;
    engine::core::WeakRef<engine::ui::Text> timeSpentText;
    engine::core::WeakRef<engine::ui::Text> triesUsedText;

    // Seconds played, in whole minutes under an hour, whole hours over a day, else hours and minutes.
    static std::string PlayTimeFormat(float playTime);
    // Fills the tab from the account and the player statistics.
    void Refresh();

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;
};
