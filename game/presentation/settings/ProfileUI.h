#pragma once
// The profile window: the signed-in account with its play statistics and its connections (Google and
// Apple sign-in switches, log out), or, while nobody is signed in, a dialog offering to sign in. Every
// link, unlink and log-out first checks the connection and shows the loading overlay until the account
// service answers.

#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <string>
#include <vector>

class AccountAuth;
class ConnectionsUI;
class DialogUI;
class MenuWindowButton;
class ProfileMainUI;
class TabContainer;
class ToastManager;

class ProfileUI final : public MenuWindow {
public:
    static constexpr const char* _loaderKey = "str_easy";
    static constexpr const char* _checkConnectionKey = "str_toast_check_connection";

    engine::core::WeakRef<MenuWindowButton> closeButton;
    engine::core::WeakRef<MenuWindow> logInTopUI;
    engine::core::WeakRef<MenuWindow> mainTopUI;
    engine::core::WeakRef<TabContainer> tabContainer;
    engine::core::WeakRef<ProfileMainUI> profileTab;
    engine::core::WeakRef<ConnectionsUI> connectionsTab;
    engine::core::WeakRef<DialogUI> notLoggedDialog;
    engine::core::WeakRef<DialogUI> logOutDialog;
    engine::core::WeakRef<DialogUI> accountLinkedDialog;
    // Where messages go; the global manager's when none is set.
    engine::core::WeakRef<ToastManager> toastManager;

    std::vector<MenuWindow*> AllMenus() const;

    // Runs once; later calls do nothing.
    void Init(bool startOpenedValue = false) override;
    void OnOpen(bool instantly);
    void HideAll(bool instantly);

    void OnGoogleValueChangeAttempt(bool value);
    void OnAppleValueChangeAttempt(bool value);
    void OnGoogleSignedIn();
    void OnAppleSignedIn();
    void OnGoogleUnlinked();
    void OnAppleUnlinked();
    void OnError(const std::string& message);
    void OnAccountLinkedOpen();
    void OnAccountLinkedNo();
    void OnLogOutDialogOpened();
    void OnLogOutDialogNo();
    void OnLogOut();
    void ShowCheckConnection();

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;

private:
    static AccountAuth* Auth();
    ToastManager* Toasts() const;
    static bool Online();
    static void Overlay(bool on);
    void ValueChangeAttempt(bool google, bool value);
    void SignedIn(bool google);
    void Unlinked(bool google);

    engine::core::WeakRef<MenuWindow> _previousWindow;
    engine::core::ConnectionList _connections;
    bool _profileInitialized = false;
};
