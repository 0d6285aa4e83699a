/*
 * Draws the account form and passes its text to the account service. Register and Login differ
 * only in the service call they give to Send, which locks both buttons, finds the service and
 * starts the request. Done is the common end for success, failure and a missing service: it
 * unlocks the buttons and sets the message that Draw shows.
 */
#include "game/debug/DebugEmailAuthUI.h"

#include "engine/debug/DebugGui.h"
#include "game/core/GlobalManager.h"
#include "game/services/AccountAuth.h"
#include "game/services/CloudServicesManager.h"

using engine::debug::DebugGui;

namespace {
// Looks the service up on each request and gives null if any link of the chain is missing, so the
// form can exist before the services do.
AccountAuth* Auth() {
    GlobalManager* global = GlobalManager::Instance();
    CloudServicesManager* cloud = global != nullptr ? global->CloudServicesManager() : nullptr;
    return cloud != nullptr ? cloud->Auth() : nullptr;
}
} // namespace

void DebugEmailAuthUI::Init(bool startOpened) {
    registerButton.onClick = [this] { Register(); };
    loginButton.onClick = [this] { Login(); };
    errorText.clear();
    _open = startOpened;
}

void DebugEmailAuthUI::SetButtonsInteractable(bool value) {
    registerButton.interactable = value;
    loginButton.interactable = value;
}

void DebugEmailAuthUI::Done(const std::string& error) {
    SetButtonsInteractable(true);
    errorText = error;
}

void DebugEmailAuthUI::Register() {
    Send([this](AccountAuth& auth, AccountAuth::Callback done, AccountAuth::ErrorCallback failed) {
        auth.RegisterEmail(email, password, std::move(done), std::move(failed));
    });
}

void DebugEmailAuthUI::Login() {
    Send([this](AccountAuth& auth, AccountAuth::Callback done, AccountAuth::ErrorCallback failed) {
        auth.SignInEmail(email, password, std::move(done), std::move(failed));
    });
}

void DebugEmailAuthUI::Send(const Request& request) {
    errorText.clear();
    // Locked before the request goes out, so an answer that comes at once can unlock the buttons
    // again.
    SetButtonsInteractable(false);
    AccountAuth* auth = Auth();
    if (auth == nullptr) {
        Done("The account service is not running.");
        return;
    }
    // Success passes an empty error, which Done stores as "nothing to show".
    request(
        *auth, [this] { Done({}); }, [this](const std::string& error) { Done(error); });
}

void DebugEmailAuthUI::Draw() {
    if (!_open) {
        return;
    }
    if (DebugGui::Begin("E-mail account", {420.0f, 520.0f}, {420.0f, 170.0f})) {
        DebugGui::InputText("E-mail", email);
        DebugGui::InputText("Password", password, true);
        // The button is drawn even while locked; Click is what ignores the press.
        if (DebugGui::Button(registerButton.label)) {
            registerButton.Click();
        }
        DebugGui::SameLine();
        if (DebugGui::Button(loginButton.label)) {
            loginButton.Click();
        }
        DebugGui::SameLine();
        if (DebugGui::Button("Close")) {
            Close();
        }
        if (!errorText.empty()) {
            DebugGui::TextColored(errorText, engine::math::Color(1.0f, 0.45f, 0.4f, 1.0f));
        }
    }
    // Called whether or not Begin returned true, to keep the pair balanced.
    DebugGui::End();
}
