#pragma once
// The in-game interface as the level flow sees it: the HUD's panels, the level screens and their
// buttons turned into events. The screens are plain windows until their own layouts arrive; the
// Click... methods are their buttons.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "game/characters/bombs/DeathSource.h"

#include <vector>

class LevelPassedUIController;
class MenuWindow;
class PigController;
class StarsUIAnimator;
class TimerStarsController;
class TimerUI;

class InGameUIManager final : public engine::core::Component {
public:
    engine::core::WeakRef<MenuWindow> infoPanelsWindow;
    engine::core::WeakRef<TimerUI> levelTimer;
    engine::core::WeakRef<TimerStarsController> timerStarsController;
    engine::core::WeakRef<MenuWindow> openPauseMenuDuringTransitionButton;
    engine::core::WeakRef<MenuWindow> comingSoonScreen;
    engine::core::WeakRef<MenuWindow> deathScreenUI;
    engine::core::WeakRef<MenuWindow> timeExpiredUI;
    engine::core::WeakRef<MenuWindow> noTriesLeftUI;
    engine::core::WeakRef<LevelPassedUIController> levelPassedUI;
    engine::core::WeakRef<MenuWindow> pauseMenuUI;
    engine::core::WeakRef<MenuWindow> shopUI;
    engine::core::WeakRef<MenuWindow> rateUsMenu;
    engine::core::WeakRef<StarsUIAnimator> starsAnimator;
    engine::core::WeakRef<MenuWindow> firstLevelTutorial;
    // Windows that keep the game frozen while open.
    std::vector<engine::core::WeakRef<MenuWindow>> freezeWindows;

    engine::core::Event<> ReloadButtonClicked;
    engine::core::Event<> ReviveButtonClicked;
    engine::core::Event<> ToMainMenuButtonClicked;
    // The pause buttons (the HUD's and the one shown during a move between levels).
    engine::core::Event<> PauseButtonClicked;
    engine::core::Event<> PauseDuringTransitionButtonClicked;
    engine::core::Event<> PauseMenuCloseClicked;
    engine::core::Event<> FirstLevelTutorialClicked;

    void Init(bool isChallenge, PigController* pig = nullptr);

    bool FreezeMenuOpened() const;
    void SetInputActive(bool value) { _inputActive = value; }
    bool InputActive() const { return _inputActive; }
    void SetInfoPanelsActive(bool value);
    void ShowKeyPanel(bool value) { _keyPanelShown = value; }
    bool KeyPanelShown() const { return _keyPanelShown; }
    void SetHP(int amount) { _hp = amount; }
    void SetMaxHP(int amount) { _maxHp = amount; }
    int HP() const { return _hp; }
    void ShowDeathScreen(bool value, DeathSource source);
    engine::async::Task<> ShowComingSoonScreen(bool value, int stars);
    void PlayConfetti() { ++_confettiPlays; }
    int ConfettiPlays() const { return _confettiPlays; }
    void ToMainMenu();

    // Buttons.
    void ClickPause();
    void ClickPauseDuringTransition();
    void ClickClosePauseMenu();
    // The restart buttons of the pause, death, time-expired and level-passed screens.
    void ClickRestart(MenuWindow* returnWindow = nullptr);
    void ClickRevive() { ReviveButtonClicked.Raise(); }
    // The time-expired screen's restore button goes straight to the level flow.
    void ClickRestoreTime();
    void ClickFirstLevelTutorial() { FirstLevelTutorialClicked.Raise(); }

private:
    engine::core::ConnectionList _pigConnections;
    bool _inputActive = true;
    bool _keyPanelShown = false;
    int _hp = 0;
    int _maxHp = 0;
    int _confettiPlays = 0;
};
