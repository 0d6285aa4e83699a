/*
 * Prepares the HUD and level screens, mirrors the pig's health and key state, and carries button
 * clicks to the level flow. Init has to run first, because it sets up the windows and subscribes
 * to the pig; from then on the pig's events update the stored values. Most click methods change a
 * window and then raise an event, while restoring time and leaving for the menu reach
 * InGameManager directly. Windows are weak references, tested before use, so a scene lacking one
 * skips that step.
 */
#include "game/level/flow/InGameUIManager.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/core/Log.h"
#include "game/characters/pig/PigController.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/flow/LevelPassedUIController.h"
#include "game/level/flow/StarsUIAnimator.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/progress/TriesManager.h"

void InGameUIManager::Init(bool isChallenge, PigController* pig) {
    if (MenuWindow* panels = infoPanelsWindow.Get()) {
        panels->Init(true);
    }
    if (MenuWindow* soon = comingSoonScreen.Get()) {
        soon->Init(false);
    }
    SetInputActive(true);
    ShowKeyPanel(false);
    if (MenuWindow* button = openPauseMenuDuringTransitionButton.Get()) {
        button->Init(false);
    }
    struct Screen {
        MenuWindow* window;
        const char* warning;
    };
    const Screen screens[] = {
        {pauseMenuUI.Get(), "Pause menu UI not set."},
        {deathScreenUI.Get(), "Death screen UI not set."},
        {timeExpiredUI.Get(), "Time expired UI not set."},
        {levelPassedUI.Get(), "Level passed UI not set."},
        {noTriesLeftUI.Get(), "No tries left UI not set."},
    };
    // A missing screen costs a warning and nothing else: the loop goes on, so the remaining
    // screens are still initialised.
    for (const Screen& screen : screens) {
        if (screen.window == nullptr) {
            engine::core::Log::Warning(screen.warning);
            continue;
        }
        screen.window->Init(false);
    }
    if (shopUI) {
        shopUI->Init(false);
    } else {
        engine::core::Log::Warning("Shop UI not set.");
    }
    if (rateUsMenu) {
        rateUsMenu->Init(false);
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
    // Dropping the old subscriptions first lets Init run again, for the same pig or another,
    // without handling one event twice.
    _pigConnections.DisconnectAll();
    if (pig != nullptr) {
        _pigConnections += pig->HPChanged.Subscribe([this](int hp) { SetHP(hp); });
        _pigConnections += pig->PickedUpKey.Subscribe([this] { ShowKeyPanel(true); });
        _pigConnections += pig->DroppedKey.Subscribe([this] { ShowKeyPanel(false); });
        // The events report only later changes, so the starting values are read once here. With a
        // null pig both keep their previous values.
        _maxHp = pig->MaxHP();
        SetHP(pig->HP());
    }
}

// One open window is enough to return true; references that are empty or whose window is gone are
// passed over.
bool InGameUIManager::FreezeMenuOpened() const {
    for (const auto& window : freezeWindows) {
        if (window && window->IsOpened()) {
            return true;
        }
    }
    return false;
}

void InGameUIManager::SetInfoPanelsActive(bool value) {
    MenuWindow* panels = infoPanelsWindow.Get();
    if (panels == nullptr) {
        engine::core::Log::Warning("In-game TopUI not set.");
        return;
    }
    if (value) {
        panels->Open();
    } else {
        panels->Close();
    }
}

void InGameUIManager::ShowDeathScreen(bool value, DeathSource /*source*/) {
    // Input is the inverse of the screen's visibility, and it switches even when no death screen
    // is set.
    SetInputActive(!value);
    if (MenuWindow* screen = deathScreenUI.Get()) {
        if (value) {
            screen->Open();
        } else {
            screen->Close();
        }
    }
}

engine::async::Task<> InGameUIManager::ShowComingSoonScreen(bool value, int stars) {
    // Input and info panels switch at once, before the wait; only the window itself is delayed.
    SetInputActive(!value);
    SetInfoPanelsActive(!value);
    // This local weak reference lives in the coroutine across the wait, so afterwards the window
    // is reached without touching the manager's own field, and a window destroyed meanwhile is
    // skipped.
    engine::core::WeakRef<MenuWindow> screen = comingSoonScreen;
    // The delay grows with the stars: 0 stars wait 1 second, 3 stars wait 3 * 0.75 + 1 = 3.25
    // seconds. Hiding the screen waits just as long.
    co_await engine::async::WaitForSeconds(static_cast<double>(stars) * 0.75 + 1.0);
    if (MenuWindow* window = screen.Get()) {
        if (value) {
            window->Open();
        } else {
            window->Close();
        }
    }
}

void InGameUIManager::ToMainMenu() {
    // Raised before the scene change is requested, so listeners can still read the current level,
    // and raised even if the managers below are absent.
    ToMainMenuButtonClicked.Raise();
    GlobalManager* global = GlobalManager::Instance();
    CommonManagers::SceneManager* scenes = global != nullptr ? global->SceneManager() : nullptr;
    InGameManager* flow = InGameManager::Instance();
    if (scenes == nullptr || flow == nullptr) {
        return;
    }
    // Has to be set before the call below, which leaves for the menu with the world's number.
    scenes->worldScrollToLevel = flow->CurrentLevelNumber();
    scenes->ToMainMenu(flow->worldConfig.number);
}

void InGameUIManager::ClickPause() {
    if (pauseMenuUI) {
        pauseMenuUI->Open();
    }
    PauseButtonClicked.Raise();
}

void InGameUIManager::ClickPauseDuringTransition() {
    if (pauseMenuUI) {
        pauseMenuUI->Open();
    }
    PauseDuringTransitionButtonClicked.Raise();
}

void InGameUIManager::ClickClosePauseMenu() {
    if (pauseMenuUI) {
        pauseMenuUI->Close();
    }
    PauseMenuCloseClicked.Raise();
}

void InGameUIManager::ClickRestart(MenuWindow* returnWindow) {
    TriesManager* tries = TriesManager::I();
    // Without a TriesManager the restart is allowed. With no try left, the calling window gives
    // way to the no-tries screen and no reload event is raised.
    if (tries != nullptr && !tries->TryAvailable()) {
        if (returnWindow != nullptr) {
            returnWindow->Close();
        }
        if (noTriesLeftUI) {
            noTriesLeftUI->Open();
        }
        return;
    }
    ReloadButtonClicked.Raise();
}

void InGameUIManager::ClickRestoreTime() {
    if (InGameManager* flow = InGameManager::Instance()) {
        flow->ShowAdsForTimeRestore();
    }
}
