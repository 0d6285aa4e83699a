#pragma once
// Plays the level in play as a player would: every frame it reads the game, asks the planner, and
// answers with the player's own controls through scripted input, the axes "Horizontal" and
// "Vertical" and the button "PlaceBomb". It never moves the pig or changes the game itself.
//
// In the tutorial world it taps every lesson window once it takes taps, through the pointer as a
// player's finger would, and walks to and fro while the steering lesson wants distance walked.
//
// The pig walks along one grid axis at a time (the input picks the stronger one), so the driver steers
// tile centre to tile centre and straightens up across the way before it turns.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/autoplay/AutoplayDecision.h"
#include "game/autoplay/AutoplayPlanner.h"
#include "game/autoplay/PlanGrid.h"
#include "game/autoplay/PlanGridReader.h"

#include <map>
#include <string>
#include <vector>

namespace engine::core {
class GameObject;
}
namespace engine::input {
class ScriptedInput;
}
class GridManager;
class PigController;
class TutorialInGameManager;

class AutoplayDriver final : public engine::core::Component {
public:
    // How far off a tile's centre, in tiles, the pig may stand across its way before it corrects.
    static constexpr float kCentreTolerance = 0.18f;

    // `input` must outlive the driver.
    void Init(engine::input::ScriptedInput* input);

    static AutoplayDriver* Current() { return _current; }
    // The latest decision and how many were taken.
    const AutoplayDecision& LastDecision() const { return _decision; }
    int Decisions() const { return _decisions; }
    int BombsAsked() const { return _bombsAsked; }
    // How often the plan changed its way to the same goal while only the enemies had moved: the
    // dodges it needed. A level whose enemies never cross the pig's way counts none.
    int Dodges() const { return _dodges; }
    int WindowsTapped() const { return _windowsTapped; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // True when the tutorial took this frame's input.
    bool PlayTutorial(const TutorialInGameManager& tutorial, const GridManager& grid,
                      const PigController& pig);
    void Steer(const GridManager& grid, const PigController& pig, engine::math::Vector2Int target);
    void SetAxes(float horizontal, float vertical);
    void SetBomb(bool down);
    void CountDodge(const PlanGrid& grid);

    static inline AutoplayDriver* _current = nullptr;

    engine::input::ScriptedInput* _input = nullptr;
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    bool _bombDown = false;
    AutoplayDecision _decision;
    AutoplayPlanner::Memory _planMemory;
    int _decisions = 0;
    int _bombsAsked = 0;
    int _dodges = 0;
    // The last plan's way and what stood still on the grid when it was made.
    std::vector<engine::math::Vector2Int> _route;
    uint64_t _lastTilesVersion = 0;
    std::vector<engine::math::Vector2Int> _lastBombsAndKeys;
    int _windowsTapped = 0;
    bool _pointerDown = false;
    engine::math::Vector2 _pointerAt{};
    bool _walkingUp = true;
    std::string _lastIntent;
    // When each bomb on the grid was first seen, game seconds; forgotten once it is gone.
    std::map<const engine::core::GameObject*, double> _bombsSeen;
    std::vector<const engine::core::GameObject*> _bombsNow;
    PlanGridReader _reader;
    std::vector<engine::math::Vector2Int> _stillNow;
};
