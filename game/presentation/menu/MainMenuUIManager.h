#pragma once
// The main menu: one plate per world side by side (the coming-soon world last), moved between by
// swipes, the arrow buttons and the keyboard; the play button opens the world's level map. It wires
// the menu's top bars, level window, shop, settings, no-tries-left and rate-us windows together when
// the scene starts, runs the menu tutorial on the first visit, and plays the unlock animation when the
// player comes back from the last level of a world.

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/input/SwipeDirection.h"
#include "game/progress/WorldSave.h"

#include <memory>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::input {
class SwipeDetector;
}
namespace engine::ui {
class Button;
}
class MenuWindow;
class MenuWindowButton;
class NoTriesLeftUIController;
class PlayLevelUIController;
class RateUsMenu;
class SettingsUIManager;
class ShopMenuUIController;
class TopUIManager;
class TutorialWindow;
class WorldPlateController;
class WorldUIManager;

class MainMenuUIManager final : public engine::core::Component {
public:
    template <class T> using Ref = engine::core::WeakRef<T>;

    static MainMenuUIManager* I() { return _instance; }

    // Right when moving to a higher world index, Left otherwise.
    engine::core::Event<engine::input::SwipeDirection> StartedAnimatingWorldTransition;
    engine::core::Event<int> WorldChanged;
    engine::core::Event<> LockDisappeared;

    std::vector<Ref<WorldUIManager>> worldMenus;        // one per world, the coming-soon world last
    std::vector<Ref<WorldPlateController>> worldPlates; // same order
    std::vector<Ref<MenuWindow>> hideableElements;
    std::vector<Ref<TutorialWindow>> tutorials; // the five steps of the menu tutorial
    Ref<engine::ui::Button> playButton;
    Ref<MenuWindowButton> playButtonObject;
    Ref<engine::ui::Button> nextWorldButton;
    Ref<MenuWindowButton> nextWorldButtonObject;
    Ref<engine::ui::Button> previousWorldButton;
    Ref<MenuWindowButton> previousWorldButtonObject;
    Ref<TopUIManager> topUI;
    Ref<TopUIManager> worldMenusTopUI;
    Ref<PlayLevelUIController> playLevelUI;
    Ref<NoTriesLeftUIController> noTriesLeftUI;
    Ref<MenuWindowButton> openSettingsButton;
    Ref<SettingsUIManager> settingsUI;
    Ref<ShopMenuUIController> shopUI;
    Ref<RateUsMenu> rateUsMenu;
    Ref<engine::anim::Animator> backgroundAnimator;
    Ref<engine::input::SwipeDetector> swipeDetector;
    int currentWorld = -1;

    bool ShowingMainScreen() const;
    // The scene start has finished: the menu takes input.
    bool Started() const { return _started; }
    bool AnimatingTransition() const { return _animatingTransition; }

    void InitCommonUI();
    void SetCommonUIActive(bool value, bool exceptTries = false);
    void SwipeDetector_OnSwipe(engine::input::SwipeDirection swipe);
    void AnimateWorldTransition(int world, bool ignorePlayButton = false, bool ignoreTries = false);
    engine::async::Task<> SetCurrentWorld(int world, bool ignorePlayButton = false);
    void OpenCurrentWorld();
    void WorldOpenAnimation(int world);
    void PlayTutorial();
    void TutorialClicked(int index);

    // The open world map, if any.
    WorldUIManager* OpenWorldMenu() const;
    // Whether plate `index` shows its lock: a world whose previous world's last level has no star yet.
    bool PlateLocked(size_t index) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::async::Routine SceneStart();
    engine::async::Routine Transition(int world, bool ignorePlayButton, bool ignoreTries);
    engine::async::Routine OpenAnimation(int world);
    engine::async::Routine ShopClosed();
    engine::async::Routine NoTriesClosed();
    engine::async::Task<std::shared_ptr<std::vector<WorldSave>>> WorldSaves();
    // Exactly one of the plates' locks follows the saves.
    void RefreshLocks(const std::vector<WorldSave>& saves);
    bool ExceptTries(int world) const;
    void OnSettingsClosed();
    void OnShopOpened();
    void HandleKeys();
    // The top bar over the shop and the no-tries-left window, then back in its place.
    void DrawTopUIAbove(bool value);
    static bool LastLevelPassed(const std::vector<WorldSave>& saves, size_t world);

    static inline MainMenuUIManager* _instance = nullptr;
    bool _animatingTransition = false;
    bool _world1LastLevelPassed = false;
    bool _started = false;
    std::vector<bool> _locked;
    size_t _worldSaveCount = 0;
    bool _topUIAbove = false;
    size_t _topUIIndex = 0;
    engine::core::ConnectionList _connections;
};
