#pragma once
// Drives the tutorial world: the level flow of one level, with its own start and its own end. After
// the greetings it leads through the lessons in their fixed order (steer, plant a bomb, the enemies,
// hit points, the key, the exit), each a window that freezes the game until it is clicked, and ends in
// the complete window. Death, revive and pause are the level flow's.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "game/level/contents/TutorialLevelConfig.h"
#include "game/level/flow/InGameManager.h"

#include <vector>

class TutorialInGameUIManager;
class TutorialLevel;
class TutorialWindow;

class TutorialInGameManager final : public InGameManager {
public:
    static constexpr float _pigLevelTransitionTime = 3.692f; // game seconds
    static constexpr float _gateOpenTime = 0.824f;           // game seconds

    engine::core::WeakRef<TutorialInGameUIManager> tutorialUI;
    engine::math::Vector3 pigAfterLevelPosition{};
    // The levels' own records, beside the level flow's copies, for what only the tutorial reads.
    std::vector<TutorialLevelConfig> tutorialLevelConfigs;

    // The scene's flow when it is the tutorial's; null otherwise.
    static TutorialInGameManager* Instance();

    // Null when the current level or its record is of another kind.
    TutorialLevel* CurrentTutorialLevel() const;
    const TutorialLevelConfig* CurrentTutorialConfig() const;

    // Marks the tutorial passed and goes to the main menu.
    void SkipTutorial();
    engine::async::Task<> ProcessPassedLevel() override;

    // The path walked since the steering lesson began, world units.
    float DistanceTravelled() const { return _distanceTravelled; }
    TutorialWindow* ClosedTutorial() const { return _closedTutorial.Get(); }

protected:
    engine::async::Routine StartScene() override;
    void OnDestroy() override;

private:
    // Lesson window `index`, or null with an error: the sequence cannot go on without it.
    TutorialWindow* Lesson(size_t index) const;
    void OpenLesson(size_t index);
    void WireLessons();
    void WireButtons();
    void SetButtonsShown(bool shown);
    void LessonClicked(size_t index, engine::ui::PointerEventData& data);
    void SteerWith(TutorialWindow& window, engine::ui::PointerEventData& data);
    void ResetJoystick();
    engine::async::Routine CountDistance();
    void OnBushDestroyed();
    engine::async::Routine SpawnEnemies();
    engine::async::Routine KeyPickedUp();
    void OnTipClicked();
    void OnLanguageClicked();
    void OnLanguageMenuClosed();
    void MarkTutorialPassed();

    engine::core::WeakRef<TutorialWindow> _closedTutorial;
    engine::math::Vector3 _lastPosition{};
    float _distanceTravelled = 0.0f;
    bool _subscribedBushes = false;
    bool _subscribedKeyPickUp = false;
    bool _steering = false;
    engine::async::RoutineHandle _countDistanceCoroutine;
    engine::core::ConnectionList _connections;
    engine::core::ConnectionList _bushConnections;
    engine::core::ScopedConnection _keyConnection;
    engine::core::ScopedConnection _tipClosedConnection;
    engine::core::ScopedConnection _languageClosedConnection;
};
