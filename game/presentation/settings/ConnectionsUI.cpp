/*
 * Sets the sign-in switches and the log-out button from the current account. Init takes no
 * subscriptions, so ProfileUI can run it again to bring the tab up to date.
 */
#include "game/presentation/settings/ConnectionsUI.h"

#include "engine/ui/Button.h"
#include "game/presentation/settings/ProfileSlideToggle.h"
#include "game/services/CloudServicesManager.h"

void ConnectionsUI::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    CloudServicesManager* cloud = CloudServicesManager::I();
    // With no account service the Apple button and log-out button are hidden and both switches
    // start off.
    AccountAuth* auth = cloud != nullptr ? cloud->Auth() : nullptr;
    if (engine::core::GameObject* apple = appleButton.Get()) {
        apple->SetActive(auth != nullptr && auth->AppleSupported());
    }
    if (ProfileSlideToggle* toggle = googleToggle.Get()) {
        toggle->Init(auth != nullptr && auth->GoogleLinked());
    }
    if (ProfileSlideToggle* toggle = appleToggle.Get()) {
        toggle->Init(auth != nullptr && auth->AppleLinked());
    }
    ShowExitButton(auth != nullptr && auth->SignedIn());
}

void ConnectionsUI::ShowExitButton(bool value) {
    if (engine::ui::Button* exit = exitButton.Get()) {
        exit->GetGameObject().SetActive(value);
    }
}
