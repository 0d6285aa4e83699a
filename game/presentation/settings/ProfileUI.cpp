/*
 * Runs the account window: it picks the signed-in or signed-out view and carries out sign-in,
 * unlinking and log-out. Init wires up the dialogs and switches once, and OnOpen rebuilds the view
 * each time the window goes from closed to open. A tapped switch leads to ValueChangeAttempt,
 * which puts up the loading overlay and starts the account call. SignedIn, Unlinked or OnError
 * later takes the overlay down, and only the first two flip the switch.
 */
#include "game/presentation/settings/ProfileUI.h"

#include "engine/platform/InternetReachability.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalManager.h"
#include "game/core/LoaderUIController.h"
#include "game/presentation/common/DialogUI.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/common/ToastManager.h"
#include "game/presentation/settings/ConnectionsUI.h"
#include "game/presentation/settings/ProfileMainUI.h"
#include "game/presentation/settings/ProfileSlideToggle.h"
#include "game/services/CloudServicesManager.h"

#include <algorithm>
#include <cctype>

// A toast manager set on this window comes before the global one. The result may be null, and
// callers then show no toast.
ToastManager* ProfileUI::Toasts() const {
    if (toastManager) {
        return toastManager.Get();
    }
    GlobalManager* global = GlobalManager::Instance();
    return global != nullptr ? global->ToastManager() : nullptr;
}

// Null without a cloud services manager; OnOpen treats that the same as being signed out.
AccountAuth* ProfileUI::Auth() {
    CloudServicesManager* cloud = CloudServicesManager::I();
    return cloud != nullptr ? cloud->Auth() : nullptr;
}

bool ProfileUI::Online() {
    return engine::platform::InternetReachability::Current().IsReachable();
}

// Starts the loader's change without waiting for it to finish. With no loader the account calls go
// on without an overlay.
void ProfileUI::Overlay(bool on) {
    LoaderUIController* loader = LoaderUIController::Instance();
    if (loader == nullptr) {
        return;
    }
    if (on) {
        loader->InGameTurnOn(std::string(_loaderKey)).Forget();
    } else {
        loader->InGameTurnOff().Forget();
    }
}

std::vector<MenuWindow*> ProfileUI::AllMenus() const {
    return {logInTopUI.Get(),      mainTopUI.Get(),    profileTab.Get(),         connectionsTab.Get(),
            notLoggedDialog.Get(), logOutDialog.Get(), accountLinkedDialog.Get()};
}

void ProfileUI::Init(bool startOpenedValue) {
    // The connections are never cleared here, so a second pass would double each handler.
    if (_profileInitialized) {
        return;
    }
    _profileInitialized = true;
    MenuWindow::Init(startOpenedValue);
    if (MenuWindowButton* close = closeButton.Get()) {
        close->Init(true);
        if (engine::ui::Button* button = close->Button()) {
            _connections += button->onClick.Subscribe([this] { Close(); });
        }
    }
    for (MenuWindow* header : {logInTopUI.Get(), mainTopUI.Get()}) {
        if (header != nullptr) {
            header->Init(false);
        }
    }
    if (tabContainer) {
        tabContainer->Init(0);
    }
    for (DialogUI* dialog : {notLoggedDialog.Get(), logOutDialog.Get(), accountLinkedDialog.Get()}) {
        if (dialog == nullptr) {
            continue;
        }
        // The window's own close button goes away while a dialog is up and returns when it closes.
        _connections += dialog->Opened.Subscribe([this] {
            if (closeButton) {
                closeButton->Close();
            }
        });
        _connections += dialog->Closed.Subscribe([this] {
            if (closeButton) {
                closeButton->Open();
            }
        });
    }
    if (profileTab) {
        profileTab->Init(false);
    }
    if (ConnectionsUI* connections = connectionsTab.Get()) {
        connections->Init(false);
        if (engine::ui::Button* exit = connections->exitButton.Get()) {
            _connections += exit->onClick.Subscribe([this] {
                if (logOutDialog) {
                    logOutDialog->Open();
                }
            });
        }
        if (ProfileSlideToggle* google = connections->googleToggle.Get()) {
            _connections +=
                google->OnToggleAttempt.Subscribe([this](bool v) { OnGoogleValueChangeAttempt(v); });
        }
        if (ProfileSlideToggle* apple = connections->appleToggle.Get()) {
            _connections +=
                apple->OnToggleAttempt.Subscribe([this](bool v) { OnAppleValueChangeAttempt(v); });
        }
    }
    if (DialogUI* dialog = notLoggedDialog.Get()) {
        dialog->Init(false);
        // Declining to sign in closes the whole profile window, not just the dialog.
        _connections += dialog->OnNo.Subscribe([this] { Close(); });
        // Leads to the sign-in switches under the log-in header. The log-out button is hidden
        // because there is no account to leave yet.
        _connections += dialog->OnYes.Subscribe([this] {
            if (notLoggedDialog) {
                notLoggedDialog->Close();
            }
            if (logInTopUI) {
                logInTopUI->Open();
            }
            if (connectionsTab) {
                connectionsTab->Open();
                connectionsTab->ShowExitButton(false);
            }
        });
    }
    if (DialogUI* dialog = logOutDialog.Get()) {
        dialog->Init(false);
        _connections += dialog->Opened.Subscribe([this] { OnLogOutDialogOpened(); });
        _connections += dialog->OnYes.Subscribe([this] { OnLogOut(); });
        _connections += dialog->OnNo.Subscribe([this] { OnLogOutDialogNo(); });
    }
    if (DialogUI* dialog = accountLinkedDialog.Get()) {
        dialog->Init(false);
        _connections += dialog->Opened.Subscribe([this] { OnAccountLinkedOpen(); });
        _connections += dialog->OnNo.Subscribe([this] { OnAccountLinkedNo(); });
    }
}

void ProfileUI::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    // Read before the base call changes it. Opening a window that is already open must not reset
    // its tabs and dialogs.
    const bool wasOpened = IsOpened();
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (value && !wasOpened) {
        OnOpen(true);
    }
}

void ProfileUI::HideAll(bool instantly) {
    for (MenuWindow* window : AllMenus()) {
        if (window == nullptr) {
            continue;
        }
        if (instantly) {
            window->CloseInstantly();
        } else {
            window->Close();
        }
    }
}

// Starts from a clean slate by closing all the sub-windows, then opens either the sign-in question
// or the main header with the first tab. SignedIn also calls this, with closing animations, to
// swap the log-in view for the account view.
void ProfileUI::OnOpen(bool instantly) {
    HideAll(instantly);
    AccountAuth* auth = Auth();
    if (auth == nullptr || !auth->SignedIn()) {
        if (notLoggedDialog) {
            notLoggedDialog->Open();
        }
        return;
    }
    if (mainTopUI) {
        mainTopUI->OpenInstantly();
    }
    if (tabContainer) {
        tabContainer->SetTabActive(0, true);
    }
    if (connectionsTab) {
        // The switches follow the account as it is now.
        connectionsTab->Init(connectionsTab->IsOpened());
    }
}

void ProfileUI::ShowCheckConnection() {
    if (ToastManager* toasts = Toasts()) {
        toasts->PlayLocalizedToast(_checkConnectionKey, Toast::Type::Error);
    }
}

void ProfileUI::OnGoogleValueChangeAttempt(bool value) {
    ValueChangeAttempt(true, value);
}

void ProfileUI::OnAppleValueChangeAttempt(bool value) {
    ValueChangeAttempt(false, value);
}

// A true value asks to sign in with the provider and a false one to unlink it. The switch has
// already put itself back, so the early returns need not restore it. They come before the overlay
// goes up, since nothing would take it down again.
void ProfileUI::ValueChangeAttempt(bool google, bool value) {
    if (!Online()) {
        ShowCheckConnection();
        return;
    }
    AccountAuth* auth = Auth();
    if (auth == nullptr) {
        return;
    }
    Overlay(true);
    // The account call can finish after this window is gone, so the callbacks hold a weak
    // reference and do nothing in that case.
    engine::core::WeakRef<ProfileUI> self(this);
    auto onError = [self](const std::string& message) {
        if (self) {
            self->OnError(message);
        }
    };
    if (value) {
        auto done = [self, google] {
            if (self) {
                self->SignedIn(google);
            }
        };
        if (google) {
            auth->SignInGoogle(done, onError);
        } else {
            auth->SignInApple(done, onError);
        }
        return;
    }
    if (google ? auth->MultipleLinksPlatform() : auth->MultipleLinks()) {
        auto done = [self, google] {
            if (self) {
                self->Unlinked(google);
            }
        };
        if (google) {
            auth->UnlinkGoogle(done, onError);
        } else {
            auth->UnlinkApple(done, onError);
        }
        return;
    }
    // The last link: switching it off leaves no way to sign in, so it signs out. The overlay stays on
    // while the game moves to the device's save.
    auth->SignOut();
}

void ProfileUI::OnGoogleSignedIn() {
    SignedIn(true);
}

void ProfileUI::OnAppleSignedIn() {
    SignedIn(false);
}

// Confirms a finished sign-in: the overlay comes down, then the provider's switch and icon turn
// on.
void ProfileUI::SignedIn(bool google) {
    Overlay(false);
    if (ConnectionsUI* connections = connectionsTab.Get()) {
        if (ProfileSlideToggle* toggle =
                (google ? connections->googleToggle : connections->appleToggle).Get()) {
            toggle->SetToggleValue(true);
        }
    }
    if (ProfileMainUI* tab = profileTab.Get()) {
        if (engine::core::GameObject* icon = (google ? tab->googleIcon : tab->appleIcon).Get()) {
            icon->SetActive(true);
        }
    }
    AccountAuth* auth = Auth();
    // An account without multiple links has just gained its first one, so the window is rebuilt as
    // signed in. Adding a second provider keeps the current tab open.
    if (auth != nullptr && !auth->MultipleLinks()) {
        OnOpen(false);
    }
}

void ProfileUI::OnGoogleUnlinked() {
    Unlinked(true);
}

void ProfileUI::OnAppleUnlinked() {
    Unlinked(false);
}

// The icon is changed directly because the profile tab otherwise rereads the links only when it is
// opened.
void ProfileUI::Unlinked(bool google) {
    Overlay(false);
    if (ConnectionsUI* connections = connectionsTab.Get()) {
        if (ProfileSlideToggle* toggle =
                (google ? connections->googleToggle : connections->appleToggle).Get()) {
            toggle->SetToggleValue(false);
        }
    }
    if (ProfileMainUI* tab = profileTab.Get()) {
        if (engine::core::GameObject* icon = (google ? tab->googleIcon : tab->appleIcon).Get()) {
            icon->SetActive(false);
        }
    }
}

// Ends a failed sign-in or unlink. The switch was never flipped, so there is nothing to undo. A
// message containing "associated" in upper or lower case, such as "Already Associated", opens the
// linked-account dialog; other messages are shown as they are in a toast.
void ProfileUI::OnError(const std::string& message) {
    Overlay(false);
    std::string lower = message;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("associated") != std::string::npos) {
        if (accountLinkedDialog) {
            accountLinkedDialog->Open();
        }
        return;
    }
    if (ToastManager* toasts = Toasts()) {
        toasts->PlayToast(message, Toast::Type::Error);
    }
}

// Clears the tab and both headers from behind the dialog; OnAccountLinkedNo brings back the ones
// that apply.
void ProfileUI::OnAccountLinkedOpen() {
    Overlay(false);
    for (MenuWindow* window :
         {static_cast<MenuWindow*>(connectionsTab.Get()), mainTopUI.Get(), logInTopUI.Get()}) {
        if (window != nullptr) {
            window->Close();
        }
    }
}

void ProfileUI::OnAccountLinkedNo() {
    if (accountLinkedDialog) {
        accountLinkedDialog->Close();
    }
    if (connectionsTab) {
        connectionsTab->Open();
    }
    AccountAuth* auth = Auth();
    // The dialog can follow a first sign-in or the linking of a second provider, so the account
    // decides which header returns.
    MenuWindow* header = auth != nullptr && auth->SignedIn() ? mainTopUI.Get() : logInTopUI.Get();
    if (header != nullptr) {
        header->Open();
    }
}

// Hides the header and the selected tab's content behind the dialog and remembers that content for
// OnLogOutDialogNo.
void ProfileUI::OnLogOutDialogOpened() {
    // Cleared first, so that without a valid selected tab a window from an earlier log-out is not
    // reopened.
    _previousWindow = nullptr;
    if (TabContainer* tabs = tabContainer.Get()) {
        const int index = tabs->SelectedTabIndex();
        // The index is checked for a negative value before the cast, which would turn -1 into a
        // huge number.
        if (index >= 0 && static_cast<size_t>(index) < tabs->tabs.size() &&
            tabs->tabs[static_cast<size_t>(index)]) {
            _previousWindow = tabs->tabs[static_cast<size_t>(index)]->content.Get();
        }
    }
    if (mainTopUI) {
        mainTopUI->Close();
    }
    if (_previousWindow) {
        _previousWindow->Close();
    }
}

// Reverses OnLogOutDialogOpened: the header returns, and so does the remembered tab content if it
// still exists.
void ProfileUI::OnLogOutDialogNo() {
    if (logOutDialog) {
        logOutDialog->Close();
    }
    if (mainTopUI) {
        mainTopUI->Open();
    }
    if (_previousWindow) {
        _previousWindow->Open();
    }
}

void ProfileUI::OnLogOut() {
    // Logging out needs a connection; offline the player gets the toast and stays signed in.
    if (!Online()) {
        ShowCheckConnection();
        return;
    }
    if (AccountAuth* auth = Auth()) {
        auth->SignOut();
    }
}
