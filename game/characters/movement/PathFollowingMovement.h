#pragma once
// The enemies' movement: walks a list of tiles centre by centre, telling on every tile reached and when
// the list runs out. Without a goal it stands still (its has-a-goal speed switch is 0) and faces its
// preferred side, if it has one.

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/movement/Modifier.h"
#include "game/characters/movement/Movement.h"
#include "game/level/grid/MoveDirection.h"

#include <memory>
#include <optional>
#include <vector>

class GridManager;
class PositionInGridController;

class PathFollowingMovement : public Movement {
public:
    using Path = std::vector<engine::math::Vector2Int>;

    engine::core::Event<> ArrivedAtTile;
    // Also raised at once for a missing or empty path; never by StopMovement.
    engine::core::Event<> PathFinished;

    void Init(const MovementConfig& config, Level* level) override;
    // A path from the path finder starts with the character's own tile; that tile is skipped when the
    // character already stands on it or is already walking to the second one.
    void FollowPath(std::optional<Path> path);
    void StopMovement() override;
    // Keeps the goal being walked to, so the character still reaches that tile centre first.
    void ResetPath();
    void SetPreferredLookDirection(MoveDirection direction) { _preferredLookDirection = direction; }
    MoveDirection PreferredLookDirection() const { return _preferredLookDirection; }

    engine::math::Vector2 CalculateDirection() override;

    std::optional<engine::math::Vector2> CurrentGoalPoint() const { return _currentGoalPoint; }
    const std::optional<Path>& CurrentPath() const { return _path; }
    const std::shared_ptr<Modifier<float>>& SpeedModifier() const { return _speedModifier; }

protected:
    void FixedUpdate() override;

private:
    void ChangeCurrentGoalPoint();
    GridManager* Grid() const { return _gridManager.Get(); }

    std::optional<engine::math::Vector2> _currentGoalPoint;
    std::optional<Path> _path;
    engine::core::WeakRef<GridManager> _gridManager;
    PositionInGridController* _positionController = nullptr;
    MoveDirection _preferredLookDirection = MoveDirection::None;
    std::shared_ptr<Modifier<float>> _speedModifier;
};
