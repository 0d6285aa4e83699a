/*
 * Steers a character through a list of tiles, one goal point at a time. FollowPath stores the list
 * and sets the first goal; the physics step then checks for arrival, moves the goal on, updates
 * the grid position and lets the base class set the velocity. Path and goal are kept apart, so the
 * path can be dropped while the current goal is still walked to.
 */
#include "game/characters/movement/PathFollowingMovement.h"

#include "engine/core/Time.h"
#include "game/level/contents/Level.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/grid/VectorUtility.h"

using engine::math::Vector2;

void PathFollowingMovement::Init(const MovementConfig& config, Level* level) {
    Movement::Init(config, level);
    _gridManager = level != nullptr ? level->GetGridManager() : nullptr;
    // Added after the base Init, which replaces the speed parameter and would drop an earlier
    // modifier.
    _speedModifier = std::make_shared<Modifier<float>>(1.0f);
    Speed() += _speedModifier;
    _positionController = GetComponent<PositionInGridController>();
    if (_positionController != nullptr) {
        _positionController->Init(Grid());
    }
}

void PathFollowingMovement::FixedUpdate() {
    if (_currentGoalPoint) {
        // The distance covered in one step: at speed 2 and a step of 0.02 s it is 0.04, and a goal
        // nearer than that counts as reached instead of being overshot.
        const float reach = Speed().Value() * engine::core::Time::FixedDeltaTime();
        if (Vector2::Distance(PlanePosition(), *_currentGoalPoint) < reach) {
            if (_path && !_path->empty()) {
                _path->erase(_path->begin());
            }
            // A handler that calls ResetPath here ends the walk at this tile, because the next
            // goal is chosen only afterwards.
            ArrivedAtTile.Raise();
            ChangeCurrentGoalPoint();
        }
    }
    if (_positionController != nullptr) {
        _positionController->ChangeCurrentPositionInGrid();
    }
    Movement::FixedUpdate();
}

void PathFollowingMovement::ChangeCurrentGoalPoint() {
    GridManager* grid = Grid();
    if (_path && !_path->empty() && grid != nullptr) {
        _currentGoalPoint = grid->GetTileCenter(_path->front());
        return;
    }
    // Both are cleared before the event, so a handler may call FollowPath and its new goal
    // survives.
    _path.reset();
    _currentGoalPoint.reset();
    PathFinished.Raise();
}

void PathFollowingMovement::FollowPath(std::optional<Path> path) {
    if (!path || path->empty()) {
        _path.reset();
        _currentGoalPoint.reset();
        PathFinished.Raise();
        return;
    }
    if (!_gridManager) {
        _gridManager = GetLevel() != nullptr ? GetLevel()->GetGridManager() : nullptr;
    }
    GridManager* grid = Grid();
    _path = std::move(path);
    if (grid != nullptr) {
        if (_path->size() > 1 &&
            Vector2::Distance(PlanePosition(), grid->GetTileCenter(_path->front())) < 0.1f) {
            _path->erase(_path->begin());
        }
        // On the way from (2,3) to (3,3), a new path (2,3), (3,3), (4,3) would otherwise turn the
        // character back to the centre of (2,3).
        if (_path->size() > 1 && _currentGoalPoint &&
            (*_currentGoalPoint - grid->GetTileCenter((*_path)[1])).SqrMagnitude() < 1e-10f) {
            _path->erase(_path->begin());
        }
    }
    ChangeCurrentGoalPoint();
}

void PathFollowingMovement::StopMovement() {
    _path.reset();
    _currentGoalPoint.reset();
    Movement::StopMovement();
}

void PathFollowingMovement::ResetPath() {
    _path.reset();
}

Vector2 PathFollowingMovement::CalculateDirection() {
    if (_speedModifier != nullptr) {
        // Multiplied into the speed: 1 leaves it as it is, 0 holds the character still even when
        // the preferred side gives a direction below.
        _speedModifier->SetValue(_currentGoalPoint ? 1.0f : 0.0f);
    }
    if (_currentGoalPoint) {
        return *_currentGoalPoint - PlanePosition();
    }
    if (_preferredLookDirection == MoveDirection::None) {
        return Vector2::Zero();
    }
    const auto step = VectorUtility::ToVector2Int(_preferredLookDirection);
    return {static_cast<float>(step.x), static_cast<float>(step.y)};
}
