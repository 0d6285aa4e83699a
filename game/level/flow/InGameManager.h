#pragma once
// Drives one world scene: starts the level the menu asked for, hands the pig from level to level
// without leaving the scene, rates and stores a passed level, and handles death, revive, time running
// out, reload and the case of no try left. One per world scene, reachable through Instance.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/WeakRef.h"
#include "game/characters/bombs/DeathSource.h"
#include "game/level/contents/WorldConfig.h"
#include "game/level/flow/ConfigLevelPair.h"

#include <vector>

namespace engine::render {
class Camera;
}
class InGameUIManager;
class LevelTimer;
class PigController;

class InGameManager : public engine::core::Component, private engine::core::StaticInstance<InGameManager> {
    friend engine::core::StaticInstance<InGameManager>;

public:
    engine::core::Event<> WentToNextLevel;
    engine::core::Event<> StartedNewLevel;
    engine::core::Event<int> PassedLevel;
    engine::core::Event<int> ImprovedStars;
    engine::core::Event<int> PassedStarsFirstTime;
    engine::core::Event<> ReviveClicked;
    engine::core::Event<> AddTimeClicked;
    engine::core::Event<> ReloadClicked;

    static InGameManager* Instance() { return I(); }

    engine::core::WeakRef<InGameUIManager> uiManager;
    WorldConfig worldConfig;
    bool isChallenge = false;
    std::vector<ConfigLevelPair> levelConfigs;
    float levelTransitionTime = 3.0f;

    const LevelConfig& CurrentLevelConfig() const {
        return levelConfigs.at(static_cast<size_t>(_currentLevelNumber - 1)).config;
    }
    int CurrentLevelNumber() const { return _currentLevelNumber; }
    Level* CurrentLevel() const { return _currentLevel.Get(); }
    PigController* Pig() const { return _pig.Get(); }
    engine::render::Camera* MainCamera() const { return _mainCamera.Get(); }
    ::LevelTimer* LevelTimer() const { return _levelTimer.Get(); }

    void FreezeGame();
    void UnfreezeGame();
    void ReloadGame();
    void ShowAdsForRevive();
    void ShowAdsForTimeRestore();
    virtual engine::async::Task<> ProcessPassedLevel();
    // The step the exit trigger takes: the level is passed (the debug panel takes it too).
    void OnNextLevel();

    // The stars for a pass with `timeLeft` seconds left: both thresholds are strict, and a revive or a
    // time restore caps the count at 2.
    static int StarsFor(const LevelConfig& config, float timeLeft, bool starsLimited);

    // Where the scene is: the start sequence has finished, a move between levels is under way.
    bool Started() const { return _started; }
    bool InTransition() const { return _inTransition; }
    bool StarsLimited() const { return _starsLimited; }
    // The stars of the latest pass in this scene; 0 before any.
    int LastStars() const { return _lastStars; }
    int LevelsPassed() const { return _levelsPassed; }
    bool TimeExpired() const { return _timeExpired; }

protected:
    void Start() override;
    void OnDestroy() override;

    // The scene's start: a subclass may run its own around SetUpScene.
    virtual engine::async::Routine StartScene();
    // Everything of the start up to the first level running; false, with an error logged, when the
    // scene cannot be played.
    bool SetUpScene();
    void MarkStarted() { _started = true; }
    // A pass rated by a subclass's own end of the level.
    void CountPass(int stars) {
        _lastStars = stars;
        ++_levelsPassed;
    }

    engine::async::Task<> OpenNextLevel();
    engine::async::Task<int> CalculateStars();
    void StartLevel();
    void StopLevel();
    void SetPigControl(bool value);
    void PreloadLevel(int number);
    void MoveToNextLevel();
    Level* LevelAt(int number) const;

private:
    engine::async::Routine FirstLevelTutorial();
    engine::async::Routine PassLevel();
    engine::async::Routine LevelTransition();
    engine::async::Routine Death(DeathSource source);
    engine::async::Routine Revive();
    void SetUpCamera();
    void OnTimerExpired();
    void OnShopClosed();
    void SubscribePig();
    void OpenRateUs();

    int _currentLevelNumber = 1;
    engine::core::WeakRef<Level> _currentLevel;
    engine::core::WeakRef<PigController> _pig;
    engine::core::WeakRef<engine::render::Camera> _mainCamera;
    engine::core::WeakRef<::LevelTimer> _levelTimer;
    bool _starsLimited = false;
    bool _openRateAtStart = false;

    bool _started = false;
    bool _inTransition = false;
    bool _timeExpired = false;
    // The pig holds the key, so the exit stands open: what the time-expired screen tells.
    bool _exitOpen = false;
    int _lastStars = 0;
    int _levelsPassed = 0;
    engine::core::ConnectionList _uiConnections;
    engine::core::ConnectionList _pigConnections;
    engine::core::ScopedConnection _nextLevelConnection;
    engine::core::ScopedConnection _expiredConnection;
    engine::core::ScopedConnection _shopClosedConnection;
    engine::core::ScopedConnection _continueConnection;
    engine::core::ScopedConnection _pauseSetOpenedConnection;
};
