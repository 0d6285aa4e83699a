/*
 * Runs the farmer as a state machine with one long-lived object per state. Init wires the
 * companions, dogs and state events, and Play enters the idle state. Each Update first looks for
 * the pig, which may start or redirect the hunt, and then updates whichever state is current.
 * States report back through events that the controller forwards or answers with a state change.
 * The restroom visit is a pair of chained routines on the level that switch the farmer's object
 * off and later on again.
 */
#include "game/characters/farmer/FarmerController.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/platform/Random.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/farmer/FarmerAngryState.h"
#include "game/characters/farmer/FarmerAnimator.h"
#include "game/characters/farmer/FarmerExplodedState.h"
#include "game/characters/farmer/FarmerIdleState.h"
#include "game/characters/farmer/RestroomAnimator.h"
#include "game/characters/movement/PathFollowingMovement.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/grid/VectorUtility.h"

#include <cmath>
#include <limits>

using engine::math::Vector2;
using engine::math::Vector2Int;

namespace {

Vector2Int Rounded(Vector2 v) {
    return VectorUtility::Snap(v);
}

} // namespace

// The states live as long as the farmer and keep their fields between visits, so each Start has to
// cope with what the last run left. No state is current until the first change.
FarmerController::FarmerController() {
    states.emplace(State::Idle, std::make_unique<FarmerIdleState>());
    states.emplace(State::Angry, std::make_unique<FarmerAngryState>());
    states.emplace(State::Exploded, std::make_unique<FarmerExplodedState>());
}

FarmerController::~FarmerController() = default;

void FarmerController::Init(const EnemyConfig& config, Level* initLevel) {
    Enemy::Init(config, initLevel);
    InitCompanions(config, runningController, pigKiller);
    // The animator subscribes to this controller in its Init, so it has to come before the look
    // direction is set below, or it would miss that first event.
    animator = GetComponent<FarmerAnimator>();
    if (animator != nullptr) {
        animator->Init(config.movementConfig.spawnLookDirection);
    }

    restrooms.clear();
    if (initLevel != nullptr && initLevel->GetSpawnManager() != nullptr) {
        for (engine::core::GameObject* restroom : initLevel->GetSpawnManager()->Restrooms()) {
            restrooms.emplace_back(restroom);
        }
    }

    _movementLinks.DisconnectAll();
    if (movement != nullptr) {
        _movementLinks +=
            movement->DirectionChanged.Subscribe([this](Vector2 v) { SetIdleLookDirection(v); });
        // A movement without a direction gives a zero vector, which SetIdleLookDirection ignores;
        // the fallback below then applies.
        SetIdleLookDirection(movement->Direction());
    }
    // A farmer that has not walked yet faces the way it is drawn; without this it would look nowhere
    // and see nothing until its first step.
    if (idleLookDirection == Vector2Int{}) {
        const Vector2Int spawnLook = VectorUtility::ToVector2Int(config.movementConfig.spawnLookDirection);
        SetIdleLookDirection(Vector2{static_cast<float>(spawnLook.x), static_cast<float>(spawnLook.y)});
    }
    LinkTeamDogs();

    // Links are dropped before they are made again, so that a second Init doesn't forward each
    // event twice.
    _stateLinks.DisconnectAll();
    for (auto& [id, state] : states) {
        state->controller = this;
    }
    // The casts hold because the constructor pairs each State value with exactly this class; a
    // change there has to be made here too.
    auto& exploded = static_cast<FarmerExplodedState&>(*states.at(State::Exploded));
    auto& idle = static_cast<FarmerIdleState&>(*states.at(State::Idle));
    auto& angry = static_cast<FarmerAngryState&>(*states.at(State::Angry));
    _stateLinks += exploded.Stunned.Subscribe([this] { Stunned.Raise(); });
    _stateLinks += exploded.StartedRunningToRestroom.Subscribe([this] { StartedRunningToRestroom.Raise(); });
    _stateLinks += exploded.DirtyChanged.Subscribe([this](bool dirty) { DirtyChanged.Raise(dirty); });
    _stateLinks += exploded.WentToRestroom.Subscribe([this] { FarmerWentToRestroom(); });
    _stateLinks += idle.ReleasedDog.Subscribe([this] { _releasedDog.Raise(); });
    _stateLinks += angry.AngryChanged.Subscribe([this](bool angryNow) { AngryChanged.Raise(angryNow); });
    // Going idle stops the angry state while it is still raising this event.
    _stateLinks += angry.StoppedLookingForPig.Subscribe([this] { GoIdle(); });
}

void FarmerController::LinkTeamDogs() {
    _dogLinks.DisconnectAll();
    const Level* farmerLevel = GetLevel();
    if (farmerLevel == nullptr || farmerLevel->GetSpawnManager() == nullptr) {
        return;
    }
    // Dogs made later link themselves to the farmers already there.
    for (DogController* dog : farmerLevel->GetSpawnManager()->Dogs()) {
        // Dogs of other teams are left out, so their smell doesn't send this farmer hunting.
        if (dog->Config().team == Config().team) {
            _dogLinks += dog->SmelledPig.Subscribe([this](Vector2Int tile) { OnDogSmelledPig(tile); });
        }
    }
}

DogRespawnManager* FarmerController::GetDogRespawnManager() const {
    const Level* farmerLevel = GetLevel();
    return farmerLevel != nullptr && farmerLevel->GetSpawnManager() != nullptr
               ? farmerLevel->GetSpawnManager()->GetDogRespawnManager()
               : nullptr;
}

void FarmerController::Play() {
    pig = PigController::Instance();
    // A farmer already hit by a bomb carries on with its stun and restroom run instead of being
    // reset to idle.
    if (_state != State::Exploded) {
        GoIdle();
    }
}

// The old state's Stop runs while _state still names it, and the new state's Start runs once
// _state has changed, so Start may itself ask for another change. Asking for the current state
// does nothing: neither Stop nor Start runs again.
void FarmerController::ChangeState(State state) {
    if (_state == state) {
        return;
    }
    if (FarmerState* old = Current()) {
        old->Stop();
    }
    _state = state;
    Current()->Start();
}

// WentIdle is raised even when the farmer was idle already, unlike WentAngry. The direction is
// applied after the change, so it overrides any facing the idle state's Start may have set.
void FarmerController::GoIdle(std::optional<Vector2Int> direction) {
    ChangeState(State::Idle);
    if (direction) {
        SetIdleLookDirection(Vector2{static_cast<float>(direction->x), static_cast<float>(direction->y)});
    }
    WentIdle.Raise();
}

void FarmerController::GoAngry() {
    if (_state != State::Angry) {
        // Listeners hear this before the change, so CurrentState still gives the old state to
        // them.
        WentAngry.Raise();
    }
    ChangeState(State::Angry);
}

void FarmerController::Explode() {
    if (_state != State::Exploded) {
        ChangeState(State::Exploded);
    } else {
        // A further bomb goes to the running state as a call, because ChangeState would ignore a
        // change to the same state.
        states.at(State::Exploded)->Exploded();
    }
}

void FarmerController::OnDogSmelledPig(Vector2Int pigTile) {
    if (_state == State::Idle) {
        // The tile has to be stored before GoAngry, whose Start plans the path to it straight
        // away.
        pigLastSeenPosition = pigTile;
        GoAngry();
    } else if (_state == State::Angry) {
        states.at(State::Angry)->PigSmelled(pigTile);
    }
    // Raised in every state: an exploded farmer doesn't act on the tile, but listeners still hear
    // of the smell.
    DogSmelledPig.Raise();
}

void FarmerController::SetIdleLookDirection(Vector2 direction) {
    if (direction.SqrMagnitude() <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    idleLookDirection = Rounded(direction);
    IdleLookDirectionChanged.Raise(idleLookDirection);
}

Vector2Int FarmerController::GetLookDirection() const {
    if (movement != nullptr && movement->Moving()) {
        return Rounded(movement->Direction());
    }
    return idleLookDirection;
}

// Besides answering, a successful look stores the pig's tile as the last seen one, which the hunt
// uses as its goal. A pig that is dead or in another level isn't seen. Sharing the farmer's tile
// counts as seen whatever the facing.
bool FarmerController::SeesPig() {
    const PigController* target = pig.Get();
    const Level* farmerLevel = GetLevel();
    if (target == nullptr || farmerLevel == nullptr || target->GetLevel() != farmerLevel || target->Dead()) {
        return false;
    }
    const GridManager* grid = farmerLevel->GetGridManager();
    if (grid == nullptr || positionInGridController == nullptr) {
        return false;
    }
    const Vector2Int own = positionInGridController->PositionInGrid();
    const Vector2Int other = target->GetPosition();
    const auto seen = [&] {
        pigLastSeenPosition = other;
        return true;
    };
    if (own == other) {
        return seen();
    }
    const Vector2Int ahead = GetLookDirection();
    for (int i = 1; i <= GetFarmerConfig().frontSightRange; ++i) {
        const Vector2Int tile = own + ahead * i;
        // The pig is compared before the obstacle, so a pig on a blocking tile is still seen but
        // nothing behind it is. From (3, 3) facing (1, 0) with range 5 the line covers (4, 3) to
        // (8, 3); an obstacle on (6, 3) ends it there.
        if (tile == other) {
            return seen();
        }
        if (grid->TileHasObstacle(tile)) {
            // This ends the front line alone; the side lines are still checked.
            break;
        }
    }
    const Vector2Int left = VectorUtility::RotatedCounterClockwise(ahead);
    const Vector2Int right = VectorUtility::RotatedClockwise(ahead);
    // Both sides advance together: from (3, 3) facing (1, 0) with range 2, the first pass checks
    // (3, 4) and (3, 2), the second (3, 5) and (3, 1).
    for (int j = 1; j <= GetFarmerConfig().sidesSightRange; ++j) {
        const Vector2Int leftTile = own + left * j;
        const Vector2Int rightTile = own + right * j;
        if (leftTile == other || rightTile == other) {
            return seen();
        }
        // A wall on either side closes both side lines.
        if (grid->TileHasObstacle(leftTile) || grid->TileHasObstacle(rightTile)) {
            return false;
        }
    }
    return false;
}

void FarmerController::Update() {
    if (SeesPig()) {
        if (_state == State::Idle) {
            GoAngry();
        } else if (_state == State::Angry) {
            // The sighting has already refreshed the stored tile, so the angry state plans towards
            // where the pig is now.
            states.at(State::Angry)->SeesPig();
        }
    }
    // Current is read after the sighting, so a farmer that has just turned angry gets its first
    // angry update in the same frame.
    if (FarmerState* current = Current()) {
        current->Update();
    }
}

void FarmerController::FarmerWentToRestroom() {
    Level* farmerLevel = GetLevel();
    if (farmerLevel == nullptr) {
        return;
    }
    // A visit still under way is cancelled, so that two chains can't both switch the farmer back
    // on.
    _disableFarmer.Stop();
    _enableFarmer.Stop();
    _disableFarmer = farmerLevel->StartRoutine(DisableFarmer());
}

engine::async::Routine FarmerController::DisableFarmer() {
    // The routine can outlast the farmer, so after each wait this reference is tested before any
    // member is touched.
    const engine::core::WeakRef<FarmerController> self(this);
    GetGameObject().SetActive(false);
    // The restroom is held weakly: if it is gone, the shaking is skipped and the visit goes on.
    engine::core::GameObject* restroom = selectedRestroom.Get();
    if (auto* shaking = restroom != nullptr ? restroom->GetComponent<RestroomAnimator>() : nullptr) {
        shaking->StartShacking();
    }
    WentToRestroom.Raise();
    co_await engine::async::WaitForSeconds(kEnterRestroomSeconds);
    if (!self) {
        co_return;
    }
    if (Level* farmerLevel = GetLevel()) {
        // The handle is kept so that OnDestroy or a new visit can stop this second half too.
        _enableFarmer = farmerLevel->StartRoutine(ScheduleEnableFarmer());
    }
}

engine::async::Routine FarmerController::ScheduleEnableFarmer() {
    const engine::core::WeakRef<FarmerController> self(this);
    const Vector2 respawn = GetFarmerConfig().farmerRespawnTime;
    Level* farmerLevel = GetLevel();
    engine::platform::Random& random =
        farmerLevel != nullptr ? farmerLevel->GetRandom() : engine::platform::Random::Shared();
    // With the default range of 5 to 7.5 s, a draw of 6 keeps the farmer away for 1.0 + 6 + 0.882
    // = 7.882 s, counting the waits before and after.
    co_await engine::async::WaitForSeconds(random.Range(respawn.x, respawn.y));
    if (!self) {
        co_return;
    }
    engine::core::GameObject* restroom = selectedRestroom.Get();
    if (auto* shaking = restroom != nullptr ? restroom->GetComponent<RestroomAnimator>() : nullptr) {
        shaking->StopShacking();
    }
    WentOutRestroom.Raise();
    co_await engine::async::WaitForSeconds(kLeaveRestroomSeconds);
    if (!self) {
        co_return;
    }
    // The object is switched on before the state changes, so the idle state starts on an active
    // farmer, facing down the grid.
    GetGameObject().SetActive(true);
    GoIdle(Vector2Int{0, -1});
}

void FarmerController::OnDestroy() {
    // The visit's routines run on the level, which may outlive the farmer.
    _disableFarmer.Stop();
    _enableFarmer.Stop();
    Enemy::OnDestroy();
}
