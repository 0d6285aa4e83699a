/*
 * Runs the interface during a level: it connects buttons, windows and the pig's signals to
 * handlers, and keeps the info panels, the top bar and the touch controls in step with the open
 * menu. Init must come after the references are set. Windows announce Opened and Closed, and the
 * handlers answer by opening or closing others, so one click can pass through several windows.
 * Requests that reach beyond the interface, such as pausing or reloading, leave as raised signals
 * or through the flow links given to Init.
 */
#include "game/presentation/ingame/InGameUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/platform/ApplicationLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/characters/pig/PigController.h"
#include "game/comfort/ComfortPreferences.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/common/KeyboardNavigator.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/common/MenuWindowButton.h"
#include "game/presentation/common/UIConfig.h"
#include "game/presentation/ingame/DeathScreenUIController.h"
#include "game/presentation/ingame/LevelPassedUIController.h"
#include "game/presentation/ingame/NoTriesLeftUIController.h"
#include "game/presentation/ingame/PauseMenuUIController.h"
#include "game/presentation/ingame/StarsUIAnimator.h"
#include "game/presentation/ingame/TimeExpiredUIController.h"
#include "game/presentation/ingame/TopUIManager.h"
#include "game/presentation/ingame/UIParticles.h"
#include "game/presentation/settings/RateUsMenu.h"
#include "game/presentation/settings/SettingsUIManager.h"
#include "game/presentation/shop/ShopMenuUIController.h"
#include "game/progress/TriesManager.h"

#include <algorithm>

namespace {

// References that no longer point at a window are skipped, and an empty list counts as nothing
// open.
bool AnyOpen(const std::vector<engine::core::WeakRef<MenuWindow>>& windows) {
    return std::any_of(windows.begin(), windows.end(),
                       [](const auto& window) { return window && window->IsOpened(); });
}

void SetOpen(MenuWindow* window, bool value) {
    if (window == nullptr) {
        return;
    }
    if (value) {
        window->Open();
    } else {
        window->Close();
    }
}

} // namespace

// Initialises a window the level expects, or logs the warning and returns false so that the caller
// skips its wiring. Init(false) runs before the caller subscribes to anything on the window.
template <class W> bool InGameUIManager::Require(const Ref<W>& window, const char* warning) {
    if (!window) {
        engine::core::Log::Warning(warning);
        return false;
    }
    window->Init(false);
    return true;
}

// Puts the interface into its starting state and wires it. Widgets and pig are optional: what is
// absent is skipped, in some cases with a warning.
void InGameUIManager::Init(bool isChallenge, PigController* pig, InGameFlowLinks flow) {
    _flow = std::move(flow);
    // Without this, a second Init would leave the old handlers beside the new ones, and one click
    // would run twice.
    _connections.DisconnectAll();
    _pigConnections.DisconnectAll();
    if (MenuWindow* panels = infoPanelsWindow.Get()) {
        panels->Init(true);
    }
    if (MenuWindow* soon = comingSoonScreen.Get()) {
        soon->Init(false);
    }
    if (engine::core::GameObject* shown = hp.Get()) {
        shown->SetActive(true);
    }
    SetInputActive(true);
    ShowKeyPanel(false);
    SetHPTimerActive(false);

    if (TopUIManager* top = topUI.Get()) {
        top->Init(false);
        if (engine::ui::Button* button = top->openShopButton.Get()) {
            _connections += button->onClick.Subscribe([this] { OnShopButton(); });
        }
    }
    if (engine::ui::Button* button = openPauseMenuButton.Get()) {
        _connections += button->onClick.Subscribe([this] { ClickPause(); });
    }
    if (MenuWindowButton* button = openPauseMenuDuringTransitionButton.Get()) {
        button->Init(false);
        if (engine::ui::Button* own = button->Button()) {
            _connections += own->onClick.Subscribe([this] { ClickPauseDuringTransition(); });
        }
    }
    WireScreens();
    if (engine::ui::Button* button = comingSoonToMainMenuButton.Get()) {
        _connections += button->onClick.Subscribe([this] { ComingSoonToMainMenu(); });
    }
    if (MenuWindow* settings = settingsUI.Get()) {
        settings->Init(false);
        // The pause menu is hidden and shown here, not closed and opened, because WireScreens ties
        // its Closed and Opened signals to the info panels and the top bar.
        _connections += settings->Opened.Subscribe([this] {
            if (pauseMenuUI) {
                pauseMenuUI->Hide();
            }
            SetOpen(topUI.Get(), false);
        });
        _connections += settings->Closed.Subscribe([this] {
            if (pauseMenuUI) {
                pauseMenuUI->Show();
            }
            SetOpen(topUI.Get(), true);
        });
    } else {
        engine::core::Log::Warning("Settings UI not set.");
    }
    WireShop();
    if (MenuWindow* rate = rateUsMenu.Get()) {
        rate->Init(false);
        // The field holds a plain MenuWindow, so the cast is needed to reach RateClicked. The
        // settings are looked up when the click comes, not now.
        if (auto* menu = dynamic_cast<RateUsMenu*>(rate)) {
            _connections += menu->RateClicked.Subscribe([this] {
                if (auto* settings = dynamic_cast<SettingsUIManager*>(settingsUI.Get())) {
                    settings->Rate(true);
                }
            });
        }
    } else {
        engine::core::Log::Warning("rateUsMenu not set.");
    }
    if (StarsUIAnimator* stars = starsAnimator.Get()) {
        stars->Init(isChallenge);
    }
    if (TimerStarsController* stars = timerStarsController.Get()) {
        stars->Init(isChallenge);
    }
    if (MenuWindow* tutorial = firstLevelTutorial.Get()) {
        tutorial->Init(false);
    }
    if (pig != nullptr) {
        _pigConnections += pig->HPChanged.Subscribe([this](int amount) { SetHP(amount); });
        _pigConnections += pig->BombCooldown.Subscribe([this](bool value) { SetBombButtonCooldown(value); });
        _pigConnections += pig->PickedUpKey.Subscribe([this] { ShowKeyPanel(true); });
        _pigConnections += pig->DroppedKey.Subscribe([this] { ShowKeyPanel(false); });
        pig->SetPlaceBombButton(placeBombButton.Get());
        // The maximum must be set before SetHP, which writes both numbers. SetHP is called once by
        // hand because HPChanged tells only of later changes.
        _maxHp = pig->MaxHP();
        SetHP(pig->HP());
    }
    // Leaving and returning share one handler. If leaving opened the pause menu, the return finds
    // it open through noPauseWindows and does nothing more.
    _cameBack = engine::platform::ApplicationLifecycle::Current().CameBack.Subscribe(
        [this] { OnApplicationReturned(); });
    // Paused as the player looks away, not only once they are back.
    _wentAway = engine::platform::ApplicationLifecycle::Current().WentToBackground.Subscribe(
        [this] { OnApplicationReturned(); });
    if (auto* devices = engine::input::InputSystem::Current()) {
        _padRemoved = devices->GamepadRemoved.Subscribe([this](int) { PauseFromDevice(); });
    }
}

// Initialises the level's menus and connects their buttons. The handlers look windows up through
// the references when they run, so a window destroyed meanwhile yields null instead of a dangling
// reference.
void InGameUIManager::WireScreens() {
    // For screens that only push the info panels aside. The pause and no-tries menus do not use
    // it, since they move the top bar as well.
    auto panelsFollow = [this](MenuWindow& screen) {
        _connections += screen.Opened.Subscribe([this] { SetOpen(infoPanelsWindow.Get(), false); });
        _connections += screen.Closed.Subscribe([this] { SetOpen(infoPanelsWindow.Get(), true); });
    };
    auto onClick = [this](const Ref<engine::ui::Button>& button, auto handler) {
        if (engine::ui::Button* shown = button.Get()) {
            _connections += shown->onClick.Subscribe(handler);
        }
    };

    if (Require(pauseMenuUI, "Pause menu UI not set.")) {
        PauseMenuUIController& pause = *pauseMenuUI;
        _connections += pause.Opened.Subscribe([this] {
            SetOpen(infoPanelsWindow.Get(), false);
            SetOpen(topUI.Get(), true);
        });
        _connections += pause.Closed.Subscribe([this] {
            SetOpen(infoPanelsWindow.Get(), true);
            SetOpen(topUI.Get(), false);
        });
        // Init wired the close button to close the menu; the level flow thaws on it too.
        onClick(pause.closeButton, [this] { PauseMenuCloseClicked.Raise(); });
        onClick(pause.toMainMenuButton, [this] { ToMainMenu(); });
        onClick(pause.restartButton, [this] { ClickRestart(pauseMenuUI.Get()); });
        onClick(pause.openSettingsButton, [this] { SetOpen(settingsUI.Get(), true); });
    }
    if (Require(deathScreenUI, "Death screen UI not set.")) {
        DeathScreenUIController& death = *deathScreenUI;
        panelsFollow(death);
        onClick(death.toMainMenuButton, [this] { ToMainMenu(); });
        onClick(death.restartButton, [this] { ClickRestart(deathScreenUI.Get()); });
        onClick(death.reviveButton, [this] { ReviveButtonClicked.Raise(); });
    }
    if (Require(timeExpiredUI, "Time expired UI not set.")) {
        TimeExpiredUIController& expired = *timeExpiredUI;
        panelsFollow(expired);
        onClick(expired.toMainMenuButton, [this] { ToMainMenu(); });
        onClick(expired.restartButton, [this] { ClickRestart(timeExpiredUI.Get()); });
        onClick(expired.restoreTimeButton, [this] { ClickRestoreTime(); });
    }
    if (Require(levelPassedUI, "Level passed UI not set.")) {
        LevelPassedUIController& passed = *levelPassedUI;
        panelsFollow(passed);
        onClick(passed.toMainMenuButton, [this] { ToMainMenu(); });
        onClick(passed.restartButton, [this] { ClickRestart(levelPassedUI.Get()); });
    }
    if (Require(noTriesLeftUI, "No tries left UI not set.")) {
        NoTriesLeftUIController& noTries = *noTriesLeftUI;
        _connections += noTries.Opened.Subscribe([this] {
            SetOpen(infoPanelsWindow.Get(), false);
            SetOpen(topUI.Get(), true);
            // While this window is open, the top bar's shop button acts like the window's own
            // restore button, so that closing the shop can lead back here.
            _shopButtonDetours = true;
        });
        _connections += noTries.Closed.Subscribe([this] {
            SetOpen(infoPanelsWindow.Get(), true);
            SetOpen(topUI.Get(), false);
            _shopButtonDetours = false;
            // Comes last because the reopened menu's Opened handler closes the info panels again.
            // After a restart from the death screen without tries, closing this window opens the
            // panels and then the death screen, which puts them away.
            if (noTriesLeftUI && noTriesLeftUI->FromMenu()) {
                SetOpen(noTriesLeftUI->menuToReturn.Get(), true);
            }
        });
        onClick(noTries.toMainMenuButton, [this] { ToMainMenu(); });
        onClick(noTries.restoreTryButton, [this] { ShopDetour(); });
    }
}

// The shop is reached in two ways, told apart by FromMenu. Opened plainly, it covers the pause
// menu, which is hidden and later shown again; opened through OpenWithReturn, it reopens the
// window it was given.
void InGameUIManager::WireShop() {
    ShopMenuUIController* shop = shopUI.Get();
    if (shop == nullptr) {
        engine::core::Log::Warning("Shop UI not set.");
        return;
    }
    shop->Init(topUI.Get());
    _connections += shop->Opened.Subscribe([this] {
        if (topUI) {
            topUI->HideShop(false);
        }
        SetOpen(infoPanelsWindow.Get(), false);
        if (shopUI && !shopUI->FromMenu() && pauseMenuUI) {
            pauseMenuUI->Hide();
        }
    });
    _connections += shop->Closed.Subscribe([this] {
        if (topUI) {
            topUI->ShowShop(false);
        }
        ShopMenuUIController* closed = shopUI.Get();
        if (closed == nullptr) {
            return;
        }
        if (!closed->FromMenu()) {
            if (pauseMenuUI) {
                pauseMenuUI->Show();
            }
            return;
        }
        MenuWindow* back = closed->menuToReturn.Get();
        const TriesManager* tries = TriesManager::I();
        const bool tryAvailable = tries != nullptr && tries->TryAvailable();
        // Only the no-tries window is passed over, and only once a try is available; a return to
        // the death screen happens with or without tries. A missing TriesManager counts as no try.
        if (back != static_cast<MenuWindow*>(noTriesLeftUI.Get()) || !tryAvailable) {
            SetOpen(back, true);
        } else {
            // A try came while the shop was open: straight back to the level.
            SetOpen(infoPanelsWindow.Get(), true);
            SetOpen(topUI.Get(), false);
        }
    });
}

void InGameUIManager::OnShopButton() {
    if (_shopButtonDetours) {
        ShopDetour();
    } else if (shopUI) {
        shopUI->Open();
    }
}

void InGameUIManager::ShopDetour() {
    NoTriesLeftUIController* noTries = noTriesLeftUI.Get();
    if (noTries != nullptr) {
        noTries->Close();
    }
    if (ShopMenuUIController* shop = shopUI.Get()) {
        MenuWindow* back = nullptr;
        if (noTries != nullptr) {
            // If the no-tries window was itself opened from a menu, the shop returns to that menu:
            // after death screen, no tries and shop, back is the death screen. Otherwise the
            // no-tries window is the one to return to.
            back = noTries->FromMenu() ? noTries->menuToReturn.Get() : noTries;
        }
        shop->OpenWithReturn(back);
    }
    if (TopUIManager* top = topUI.Get()) {
        // The no-tries window's Closed handler puts the top bar away, so it is brought back at
        // once for the shop.
        top->OpenInstantly();
    }
}

// Shared by the restart buttons of four screens. With a try available it only raises the signal
// and leaves the reload to the listener; otherwise the no-tries window opens, with returnWindow as
// the menu to come back to.
void InGameUIManager::ClickRestart(MenuWindow* returnWindow) {
    const TriesManager* tries = TriesManager::I();
    if (tries == nullptr || !tries->TryAvailable()) {
        if (NoTriesLeftUIController* noTries = noTriesLeftUI.Get()) {
            noTries->Open(returnWindow);
        }
        // Without that window there is nowhere to go: the level is not reloaded either way.
        return;
    }
    ReloadButtonClicked.Raise();
}

bool InGameUIManager::FreezeMenuOpened() const {
    return AnyOpen(freezeWindows);
}

bool InGameUIManager::NoPauseScreenOpened() const {
    return AnyOpen(noPauseWindows);
}

void InGameUIManager::SetInputActive(bool value) {
    _inputActive = value;
    if (JoystickManager* joystick = joystickManager.Get()) {
        // The stick is reset on each change, so a direction held when the controls go off is not
        // still in force when they return.
        joystick->ResetJoystickDirection();
    }
    if (engine::core::GameObject* controls = input.Get()) {
        controls->SetActive(value);
    }
}

void InGameUIManager::SetInfoPanelsActive(bool value) {
    MenuWindow* panels = infoPanelsWindow.Get();
    if (panels == nullptr) {
        engine::core::Log::Warning("In-game TopUI not set.");
        return;
    }
    SetOpen(panels, value);
}

// With shape cues on, the panel stays visible: the icon at 0.35 opacity without the key, at full
// opacity with a check mark once it is held. With them off, the whole panel appears and
// disappears. The preference is read on each call, so a change shows at the next one.
void InGameUIManager::ShowKeyPanel(bool value) {
    _keyPanelShown = value;
    if (engine::anim::Animator* animator = infoPanelsAnimator.Get()) {
        animator->SetBool("showKey", value);
    }
    // Code-built panels have no clip for "showKey": the panel's object stands for it.
    const bool shapes = ComfortPreferences::ShapeCues();
    if (engine::core::GameObject* panel = keyPanel.Get()) {
        panel->SetActive(value || shapes);
    }
    if (engine::ui::Image* icon = keyIcon.Get()) {
        icon->color.a = value || !shapes ? 1.0f : 0.35f;
    }
    if (engine::core::GameObject* mark = keyHeldMark.Get()) {
        mark->SetActive(value && shapes);
    }
}

void InGameUIManager::SetHPTimerActive(bool value) {
    if (engine::anim::Animator* animator = infoPanelsAnimator.Get()) {
        animator->SetBool("showTimer", value);
    }
    if (TimerUI* timer = hpTimer.Get()) {
        timer->GetGameObject().SetActive(value);
    }
}

void InGameUIManager::SetHP(int amount) {
    if (engine::ui::Text* text = hpAmountText.Get()) {
        text->text = TopUIManager::CountText(amount, _maxHp);
    }
    // Only a loss rumbles: going from 3 to 2 does, from 2 to 3 does not. A negative _shownHp means
    // there is no earlier value to compare with.
    if (_shownHp >= 0 && amount < _shownHp) {
        engine::input::Input::Rumble(UIConfig::I().hitRumbleStrength, UIConfig::I().hitRumbleSeconds);
    }
    _shownHp = amount;
}

void InGameUIManager::SetBombButtonCooldown(bool value) {
    if (engine::ui::Image* image = placeBombImage.Get()) {
        // Only the image fades, out while the bomb cools down and back in afterwards; the button's
        // object stays active.
        engine::ui::UITweens::DOFade(*image, value ? 0.0f : 1.0f, UIConfig::I().uiFadeTime);
    }
}

void InGameUIManager::ShowDeathScreen(bool value, DeathSource source) {
    SetInputActive(!value);
    // The screen says what got the pig, rather than "Caught!" for a bomb of its own.
    if (value && deathScreenUI) {
        deathScreenUI->ShowCause(source);
    }
    SetOpen(deathScreenUI.Get(), value);
}

// Input and panels change at once, but the window waits 0.75 seconds per star plus one: 1 second
// for no stars, 3.25 for three.
engine::async::Task<> InGameUIManager::ShowComingSoonScreen(bool value, int stars) {
    SetInputActive(!value);
    SetInfoPanelsActive(!value);
    // The stars' animation plays first.
    Ref<MenuWindow> screen = comingSoonScreen;
    // After the wait only the local weak reference and the value parameter are used, so the
    // coroutine no longer touches this manager. A window gone in the meantime gives null, which
    // SetOpen ignores.
    co_await engine::async::WaitForSeconds(static_cast<double>(stars) * 0.75 + 1.0);
    SetOpen(screen.Get(), value);
}

void InGameUIManager::PlayConfetti() {
    if (ComfortPreferences::ReducedMotion()) {
        return;
    }
    if (UIParticles* confetti = confettiParticles.Get()) {
        confetti->Play();
    }
}

// The signal is raised first and in every case; the scene change also needs a scene manager and a
// currentLevel link.
void InGameUIManager::ToMainMenu() {
    ToMainMenuButtonClicked.Raise();
    GlobalManager* global = GlobalManager::Instance();
    CommonManagers::SceneManager* scenes = global != nullptr ? global->SceneManager() : nullptr;
    if (scenes == nullptr || !_flow.currentLevel) {
        return;
    }
    if (_flow.worldNumber < 1) {
        // The tutorial world has no map to come back to.
        scenes->ToMainMenu();
        return;
    }
    // Set before the scene change, so that the map can scroll to the level just left.
    scenes->worldScrollToLevel = _flow.currentLevel();
    scenes->ToMainMenu(_flow.worldNumber);
}

void InGameUIManager::ComingSoonToMainMenu() {
    GlobalManager* global = GlobalManager::Instance();
    if (CommonManagers::SceneManager* scenes = global != nullptr ? global->SceneManager() : nullptr) {
        scenes->ToMainMenuWithTransition();
    }
}

void InGameUIManager::ClickPause() {
    SetOpen(pauseMenuUI.Get(), true);
    PauseButtonClicked.Raise();
}

void InGameUIManager::ClickPauseDuringTransition() {
    SetOpen(pauseMenuUI.Get(), true);
    PauseDuringTransitionButtonClicked.Raise();
}

// Closes the menu from code. A tap on the close button does not pass through here: the window
// closes itself and WireScreens raises the same signal.
void InGameUIManager::ClickClosePauseMenu() {
    SetOpen(pauseMenuUI.Get(), false);
    PauseMenuCloseClicked.Raise();
}

void InGameUIManager::ClickRestoreTime() {
    if (_flow.restoreTime) {
        _flow.restoreTime();
    }
}

// Also runs when the application goes to the background. The pause button is pressed as a player
// would press it; ClickPause is the direct route when there is no button.
void InGameUIManager::OnApplicationReturned() {
    if (NoPauseScreenOpened()) {
        return;
    }
    if (engine::ui::Button* button = openPauseMenuButton.Get()) {
        button->Press();
    } else {
        ClickPause();
    }
}

// Stricter than OnApplicationReturned: a lost pad or the pause key does nothing while the controls
// are off, a freezing window is open or a KeyboardNavigator is on top.
void InGameUIManager::PauseFromDevice() {
    if (!_inputActive || FreezeMenuOpened() || KeyboardNavigator::Top() != nullptr) {
        return;
    }
    OnApplicationReturned();
}

void InGameUIManager::FollowInputDevice() {
    using engine::input::Input;
    if (engine::ui::CanvasGroup* group = inputGroup.Get()) {
        // The touch controls turn transparent when keys or a pad were used last, but stay active;
        // switching their object on and off is left to SetInputActive.
        group->SetAlpha(Input::LastDevice() == engine::input::InputDevice::Pointer ? 1.0f : 0.0f);
    }
    if (Input::GetButtonDown("Pause")) {
        PauseFromDevice();
    }
}

void InGameUIManager::Update() {
    // Comes first because the return below would skip it when there is no stick.
    FollowInputDevice();
    // The stick takes presses only inside its own rectangle, so taps on buttons stay with them.
    JoystickManager* joystick = joystickManager.Get();
    if (joystick == nullptr || joystick->joystick == nullptr) {
        return;
    }
    // The touch area is an upright rectangle, so the smallest and largest corner values are taken,
    // whatever order the corners come in. Corners spanning (0, 0) to (960, 800) give position 0, 0
    // and size 960 by 800. Doing this each frame keeps up with a resized screen.
    const auto corners = engine::ui::RectTransform::Of(joystick->GetGameObject()).ScreenCorners();
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const auto& corner : corners) {
        x0 = std::min(x0, corner.x);
        y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x);
        y1 = std::max(y1, corner.y);
    }
    joystick->joystick->area = {x0, y0, x1 - x0, y1 - y0};
}

// The handlers hold this, and the lifecycle and input systems are not owned by the manager: left
// connected, they could call it after it is gone.
void InGameUIManager::OnDestroy() {
    _cameBack.Disconnect();
    _padRemoved.Disconnect();
    _wentAway.Disconnect();
    _connections.DisconnectAll();
    _pigConnections.DisconnectAll();
}
