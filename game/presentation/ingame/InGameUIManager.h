#pragma once
// The interface of a level: the HUD (hit points, key panel, timer and its stars, stick and bomb
// button, pause button, top bar) and the level screens around it. It turns the screens' buttons into
// events for the level flow, which decides when each screen opens, and keeps the screens arranged
// around each other as they open and close.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/characters/bombs/DeathSource.h"

#include <functional>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui
class DeathScreenUIController;
class JoystickManager;
class LevelPassedUIController;
class MenuWindow;
class MenuWindowButton;
class NoTriesLeftUIController;
class PauseMenuUIController;
class PigController;
class ShopMenuUIController;
class StarsUIAnimator;
class TimeExpiredUIController;
class TimerStarsController;
class TimerUI;
class TopUIManager;
class UIParticles;

// What the level flow lends the in-game interface at Init, so that the interface never looks the
// flow up.
struct InGameFlowLinks {
    int worldNumber = 0;
    std::function<int()> currentLevel; // the level being played, for the way back to the map
    std::function<void()> restoreTime; // the time-expired screen's restore button
};

class InGameUIManager final : public engine::core::Component {
public:
    template <class T> using Ref = engine::core::WeakRef<T>;

    Ref<engine::anim::Animator> infoPanelsAnimator;
    Ref<MenuWindow> infoPanelsWindow;
    Ref<TimerUI> levelTimer;
    Ref<TimerStarsController> timerStarsController;
    Ref<engine::ui::Button> openPauseMenuButton;
    Ref<MenuWindowButton> openPauseMenuDuringTransitionButton;
    Ref<engine::core::GameObject> hp;
    Ref<engine::ui::Text> hpAmountText;
    Ref<TimerUI> hpTimer;
    Ref<engine::core::GameObject> input;
    // Fades the on-screen stick and bomb button out while a pad or the keyboard steers; still hit by
    // touches, which bring them back.
    Ref<engine::ui::CanvasGroup> inputGroup;
    Ref<JoystickManager> joystickManager;
    Ref<engine::ui::Button> placeBombButton;
    Ref<engine::ui::Image> placeBombImage;
    Ref<MenuWindow> comingSoonScreen;
    Ref<engine::ui::Button> comingSoonToMainMenuButton;
    Ref<TopUIManager> topUI;
    Ref<DeathScreenUIController> deathScreenUI;
    Ref<TimeExpiredUIController> timeExpiredUI;
    Ref<NoTriesLeftUIController> noTriesLeftUI;
    Ref<LevelPassedUIController> levelPassedUI;
    Ref<PauseMenuUIController> pauseMenuUI;
    Ref<MenuWindow> settingsUI;
    Ref<ShopMenuUIController> shopUI;
    Ref<MenuWindow> rateUsMenu;
    Ref<engine::core::GameObject> keyPanel;
    // With cues by shape the panel stays, the key faint until it is held and a tick beside it then.
    Ref<engine::ui::Image> keyIcon;
    Ref<engine::core::GameObject> keyHeldMark;
    Ref<StarsUIAnimator> starsAnimator;
    Ref<UIParticles> confettiParticles;
    Ref<MenuWindow> firstLevelTutorial;

    engine::core::Event<> ReloadButtonClicked;
    engine::core::Event<> ReviveButtonClicked;
    engine::core::Event<> ToMainMenuButtonClicked;
    // The pause buttons (the HUD's and the one shown between levels) and the pause menu's close button:
    // the level flow freezes and thaws the game on them.
    engine::core::Event<> PauseButtonClicked;
    engine::core::Event<> PauseDuringTransitionButtonClicked;
    engine::core::Event<> PauseMenuCloseClicked;
    engine::core::Event<> FirstLevelTutorialClicked;

    // Windows that keep the game frozen while open, and those over which a return from the
    // background opens no pause menu. Filled by whoever lays the scene out.
    std::vector<Ref<MenuWindow>> freezeWindows;
    std::vector<Ref<MenuWindow>> noPauseWindows;

    // Once per level scene, before play. `pig` is the scene's pig, whose events the HUD shows.
    void Init(bool isChallenge, PigController* pig = nullptr, InGameFlowLinks flow = {});

    bool FreezeMenuOpened() const;
    bool NoPauseScreenOpened() const;

    void SetInputActive(bool value);
    bool InputActive() const { return _inputActive; }
    void SetInfoPanelsActive(bool value);
    void ShowKeyPanel(bool value);
    bool KeyPanelShown() const { return _keyPanelShown; }
    void SetHPTimerActive(bool value);
    void SetHP(int amount);
    // Takes effect with the next SetHP.
    void SetMaxHP(int amount) { _maxHp = amount; }
    void SetBombButtonCooldown(bool value);
    void ShowDeathScreen(bool value, DeathSource source);
    engine::async::Task<> ShowComingSoonScreen(bool value, int stars);
    void PlayConfetti();
    void ToMainMenu();
    void ComingSoonToMainMenu();

    // What the buttons do, for code that taps them.
    void ClickPause();
    void ClickPauseDuringTransition();
    void ClickClosePauseMenu();
    void ClickFirstLevelTutorial() { FirstLevelTutorialClicked.Raise(); }
    void ClickRevive() { ReviveButtonClicked.Raise(); }
    // A restart asked for from `returnWindow`: without a try it goes to the no-tries-left window, which
    // leads back there.
    void ClickRestart(MenuWindow* returnWindow);
    void ClickRestoreTime();
    void ShopDetour();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    template <class W> bool Require(const Ref<W>& window, const char* warning);
    void WireScreens();
    void WireShop();
    void OnShopButton();
    void OnApplicationReturned();
    // Escape or a pad's Start in play, or the pad in use unplugged: the pause menu, as the button.
    void PauseFromDevice();
    void FollowInputDevice();

    InGameFlowLinks _flow;
    engine::core::ConnectionList _connections;
    engine::core::ConnectionList _pigConnections;
    engine::core::ScopedConnection _cameBack;
    engine::core::ScopedConnection _padRemoved;
    engine::core::ScopedConnection _wentAway;
    bool _shopButtonDetours = false;
    bool _inputActive = true;
    bool _keyPanelShown = false;
    int _maxHp = 0;
    int _shownHp = -1;
};
