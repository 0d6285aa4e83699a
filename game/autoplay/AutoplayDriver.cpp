/*
 * Turns planner decisions into scripted key, axis and pointer input, one step per frame. Update
 * first finishes a pending tap and releases the bomb button, then gives up the frame if no level
 * is properly in play. The tutorial gets the next say; only if it declines is the grid read, a
 * plan made and the pig steered towards the plan's target. Axis and button states are remembered
 * between frames, so the input hears only of changes.
 */
#include "game/autoplay/AutoplayDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoplayPlanner.h"
#include "game/autoplay/PlanGridReader.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/flow/InGameManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/tutorial/TutorialInGameManager.h"
#include "game/level/tutorial/TutorialInGameUIManager.h"
#include "game/presentation/common/TutorialWindow.h"

#include <algorithm>
#include <cmath>

using engine::math::Vector2Int;

namespace {

float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

} // namespace

void AutoplayDriver::Init(engine::input::ScriptedInput* input) {
    _current = this;
    _input = input;
    GetGameObject().SetSurvivesSceneLoads();
}

void AutoplayDriver::OnDestroy() {
    // Another driver may have taken the slot through a later Init; its pointer must survive this
    // one's end.
    if (_current == this) {
        _current = nullptr;
    }
}

void AutoplayDriver::Update() {
    if (_input == nullptr) {
        return;
    }
    // The release goes out before any look at the game, so a press is ended even if the tap itself
    // took the level out of play.
    if (_pointerDown) {
        // A tap is a press and, a frame later, the release.
        _pointerDown = false;
        _input->PointerUp(_pointerAt);
        return;
    }
    // A bomb is a tap: down for one frame, then up, so the next one is a fresh press.
    const bool pressedLastFrame = _bombDown;
    // Released on every frame, even those that return early below, so the button cannot stay held
    // through a transition or the pig's death.
    SetBomb(false);
    InGameManager* flow = InGameManager::Instance();
    PigController* pig = flow != nullptr ? flow->Pig() : nullptr;
    Level* level = flow != nullptr ? flow->CurrentLevel() : nullptr;
    // During a level change the pig and the current level can disagree; planning then would mix
    // one level's tiles with another's pig. The null checks stand before the calls that need them.
    if (flow == nullptr || !flow->Started() || flow->InTransition() || pig == nullptr || level == nullptr ||
        pig->Dead() || level->GetGridManager() == nullptr || pig->GetLevel() != level) {
        SetAxes(0.0f, 0.0f);
        return;
    }

    if (TutorialInGameManager* tutorial = TutorialInGameManager::Instance();
        tutorial != nullptr && PlayTutorial(*tutorial, *level->GetGridManager(), *pig)) {
        return;
    }

    const double now = engine::core::Time::TimeSinceStart();
    _bombsNow.clear();
    // The callback gives the reader each bomb's age. emplace keeps the first time stored, so a
    // bomb first seen at 12.0 is 0 seconds old then and 1.5 at 13.5.
    const PlanGrid& grid = _reader.Refresh(*level, *pig, [&](const engine::core::GameObject& bomb) {
        _bombsNow.push_back(&bomb);
        return now - _bombsSeen.emplace(&bomb, now).first->second;
    });
    // Entries are keyed by address, so a bomb that is gone must be dropped, or a new one at the
    // same address would inherit its age.
    std::erase_if(_bombsSeen, [&](const auto& entry) {
        return std::find(_bombsNow.begin(), _bombsNow.end(), entry.first) == _bombsNow.end();
    });

    _decision = AutoplayPlanner::Plan(grid, _planMemory);
    ++_decisions;
    // Needs the new decision and the grid it was made on, and runs once per plan because it
    // replaces the record that the next plan is compared with.
    CountDodge(grid);
    if (_decision.intent != _lastIntent) {
        _lastIntent = _decision.intent;
        engine::core::Log::Info("Autoplay: " + _lastIntent + " at (" + std::to_string(grid.pig.x) + ", " +
                                std::to_string(grid.pig.y) + ")");
    }
    // If the plan asks for a bomb on consecutive frames, the button is pressed on every other one:
    // the frame after a press is kept for the release.
    if (_decision.placeBomb && !pressedLastFrame) {
        SetBomb(true);
        ++_bombsAsked;
    }
    Steer(*level->GetGridManager(), *pig, _decision.target);
}

// Compares this plan's way with the last one and counts a dodge when the very next step differs
// although goal, tiles, bombs and keys are the same. An empty way, as when planting, breaks the
// comparison for this plan and the next.
void AutoplayDriver::CountDodge(const PlanGrid& grid) {
    std::vector<Vector2Int>& still = _stillNow;
    still.clear();
    for (const PlanBomb& bomb : grid.bombs) {
        still.push_back(bomb.tile);
    }
    // Parts the bombs from the keys in the one list, as no grid tile has x = -1, and makes picking
    // up the key count as a change.
    still.push_back({-1, grid.hasKey ? 1 : 0});
    still.insert(still.end(), grid.keys.begin(), grid.keys.end());
    const std::vector<Vector2Int>& route = _decision.route;
    if (!_route.empty() && !route.empty() && route.back() == _route.back() &&
        _reader.TilesVersion() == _lastTilesVersion && still == _lastBombsAndKeys) {
        // Only a turn off the old way is a dodge: a new way that differs further on, where the pig has
        // not got to, is the search trading equal ways as the enemies' costs move.
        const auto from = std::find(_route.begin(), _route.end(), route.front());
        // The pig may have moved along the old way since. Old way (2,1), (2,2), (2,3) with the pig
        // now on (2,2): a new way by (3,2) is a dodge, as (2,3) was next. Off the old way or on
        // its last tile there is no old step to compare.
        const bool onOldWay = from != _route.end() && from + 1 != _route.end();
        if (route.size() > 1 && onOldWay && *(from + 1) != route[1]) {
            ++_dodges;
        }
    }
    _route = route;
    _lastTilesVersion = _reader.TilesVersion();
    // Swapping hands the old list's storage to the next call, which clears and refills it.
    std::swap(_lastBombsAndKeys, still);
}

// Sets at most one axis per call: first across the way until the pig is within tolerance of the
// target's centre line, then along it. On the target tile itself it centres the pig, x before y.
void AutoplayDriver::Steer(const GridManager& grid, const PigController& pig, Vector2Int target) {
    // The pig's place in tile units along the row and up the leaning column.
    const engine::math::Vector3 corner = grid.LeftBottomCorner();
    const engine::math::Vector2 tile = grid.TileSize();
    const engine::math::Vector3 at = pig.GetTransform().Position();
    const float row = (at.y - corner.y) / tile.y;
    // Each row is shifted sideways by ColumnOffset, which is taken out first. With tile width 1,
    // offset 0.2, row 2.5 and x 4.0 from the corner, column is 3.5, the centre of column 3.
    const float column = (at.x - corner.x - row * grid.ColumnOffset()) / tile.x;
    const float across = static_cast<float>(target.x) + 0.5f - column;
    const float up = static_cast<float>(target.y) + 0.5f - row;
    const Vector2Int from = pig.GetPosition();

    float horizontal = 0.0f;
    float vertical = 0.0f;
    if (target.x != from.x) {
        if (std::abs(up) > kCentreTolerance) {
            vertical = Sign(up);
        } else {
            horizontal = Sign(static_cast<float>(target.x - from.x));
        }
    } else if (target.y != from.y) {
        // At column 3.2 with a target straight above in column 3, across is 0.3, over the 0.18
        // tolerance, so the pig goes right before it goes up.
        if (std::abs(across) > kCentreTolerance) {
            horizontal = Sign(across);
        } else {
            vertical = Sign(static_cast<float>(target.y - from.y));
        }
    } else if (std::abs(across) > kCentreTolerance) {
        horizontal = Sign(across);
    } else if (std::abs(up) > kCentreTolerance) {
        vertical = Sign(up);
    }
    SetAxes(horizontal, vertical);
}

void AutoplayDriver::SetAxes(float horizontal, float vertical) {
    // Exact comparison is enough, since the values passed are just -1, 0 and 1.
    if (horizontal != _horizontal) {
        _horizontal = horizontal;
        _input->SetAxis("Horizontal", horizontal);
    }
    if (vertical != _vertical) {
        _vertical = vertical;
        _input->SetAxis("Vertical", vertical);
    }
}

void AutoplayDriver::SetBomb(bool down) {
    if (down == _bombDown) {
        return;
    }
    _bombDown = down;
    if (down) {
        _input->PressButton("PlaceBomb");
    } else {
        _input->ReleaseButton("PlaceBomb");
    }
}

bool AutoplayDriver::PlayTutorial(const TutorialInGameManager& tutorial, const GridManager& grid,
                                  const PigController& pig) {
    const TutorialInGameUIManager* windows = tutorial.tutorialUI.Get();
    if (windows == nullptr) {
        return false;
    }
    if (TutorialWindow* window = windows->ActiveTutorialWindow()) {
        // An open window holds the pig still and keeps the frame even while it takes no taps yet.
        SetAxes(0.0f, 0.0f);
        // The complete window is the end: its buttons leave the level, which the run reports first.
        if (window->Clickable() && window != windows->complete.Get()) {
            // A window without a click area of its own is tapped on its own rectangle.
            const engine::ui::RectTransform* area = window->clickAreaToContinue.Get();
            const auto corners =
                (area != nullptr ? *area : engine::ui::RectTransform::Of(window->GetGameObject()))
                    .ScreenCorners();
            _pointerAt = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
            _input->PointerDown(_pointerAt);
            _pointerDown = true;
            ++_windowsTapped;
        }
        return true;
    }
    // Once the bomb button is shown, the planner plays the tutorial level like any other.
    if (PigController::BombButtonShown()) {
        return false;
    }
    // The steering lesson: no bombs yet, so walk up and down the column until it has had its distance.
    const Vector2Int at = pig.GetPosition();
    const int top = grid.GridSize().y - 1;
    // The direction changes only at the end rows and is kept between them. The target may be many
    // rows away, because Steer uses only the sign of the difference along the way.
    if (at.y >= top) {
        _walkingUp = false;
    } else if (at.y <= 0) {
        _walkingUp = true;
    }
    Steer(grid, pig, {at.x, _walkingUp ? top : 0});
    return true;
}
