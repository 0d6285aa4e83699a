/*
 * Keeps the form's text, buttons and last error between frames, since Draw rebuilds the window
 * from them. Init must run before the buttons do anything: until then their actions are empty.
 */
#pragma once
// Registers or signs in an e-mail account from the debug panel, through the account service.

#include "game/debug/DebugButton.h"
#include "game/services/AccountAuth.h"

#include <functional>
#include <string>

class DebugEmailAuthUI final {
public:
    std::string email;
    std::string password;
    DebugButton registerButton{"Register", {}};
    DebugButton loginButton{"Login", {}};
    // Empty means no message; a new request clears the one before.
    std::string errorText;

    void Init(bool startOpened);
    void Register();
    void Login();
    void SetButtonsInteractable(bool value);

    void Open() { _open = true; }
    void Close() { _open = false; }
    bool IsOpen() const { return _open; }
    void Draw();

private:
    using Request = std::function<void(AccountAuth&, AccountAuth::Callback, AccountAuth::ErrorCallback)>;
    void Send(const Request& request);
    void Done(const std::string& error);
    bool _open = false;
};
