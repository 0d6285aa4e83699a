#pragma once
// The level's watchman. It walks its idle route and looks along straight lines; seeing the pig, or told
// by one of its team's dogs where the pig is, it turns angry and hunts the pig's last known tile at a
// run, biting on contact, then looks around and calms down. A bomb never kills it: dirty, it stands
// stunned, rushes to the nearest restroom, hides there a while and comes out idle. It is also the one
// who lets the dogs of its team back out.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/characters/dogs/IDogFarmer.h"
#include "game/characters/enemies/Enemy.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class DogRespawnManager;
class FarmerAngryState;
class FarmerAnimator;
class FarmerExplodedState;
class FarmerIdleState;
class FarmerState;
class PigController;
class PigKiller;
class RunningController;

class FarmerController final : public Enemy, public IExplodable, public IDogFarmer {
public:
    enum class State { Idle = 0, Angry = 1, Exploded = 2 };

    // The restroom visit waits this long after the restroom stops shaking, so the door clip can open
    // before the farmer steps out.
    static constexpr double kLeaveRestroomSeconds = 0.882;
    // Inside the restroom before the respawn time starts counting.
    static constexpr double kEnterRestroomSeconds = 1.0;

    engine::core::Event<> WentIdle;
    // Not raised when it was angry already.
    engine::core::Event<> WentAngry;
    engine::core::Event<> Stunned;
    engine::core::Event<> StartedRunningToRestroom;
    // Raised with the farmer's object already switched off.
    engine::core::Event<> WentToRestroom;
    engine::core::Event<> WentOutRestroom;
    engine::core::Event<> DogSmelledPig;
    engine::core::Event<engine::math::Vector2Int> IdleLookDirectionChanged;
    engine::core::Event<bool> AngryChanged;
    engine::core::Event<bool> DirtyChanged;

    FarmerController();
    ~FarmerController() override;

    void Init(const EnemyConfig& config, Level* initLevel) override;
    void Play() override;
    void Explode() override;

    // Without a direction it keeps facing the way it faced.
    void GoIdle(std::optional<engine::math::Vector2Int> direction = std::nullopt);
    void GoAngry();
    void ScheduleReleaseDog() override { needReleaseDog = true; }
    void OnDogSmelledPig(engine::math::Vector2Int pigTile) override;
    engine::core::Event<>& ReleasedDog() override { return _releasedDog; }

    // Rounded to whole tile steps; a zero vector leaves the facing as it was.
    void SetIdleLookDirection(engine::math::Vector2 direction);
    engine::math::Vector2Int GetLookDirection() const;
    // Along the grid's lines from the farmer's tile; obstacles and the grid's edge block the view.
    bool SeesPig();

    std::optional<State> CurrentState() const { return _state; }
    engine::math::Vector2Int IdleLookDirection() const { return idleLookDirection; }
    engine::math::Vector2Int PigLastSeenPosition() const { return pigLastSeenPosition; }
    bool NeedReleaseDog() const { return needReleaseDog; }
    engine::core::GameObject* SelectedRestroom() const { return selectedRestroom.Get(); }
    const FarmerConfig& GetFarmerConfig() const { return Config().farmerConfig; }
    RunningController* GetRunningController() const { return runningController; }
    PigKiller* GetPigKiller() const { return pigKiller; }
    FarmerState& GetState(State state) const { return *states.at(state); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class FarmerIdleState;
    friend class FarmerAngryState;
    friend class FarmerExplodedState;

    void ChangeState(State state);
    FarmerState* Current() const { return _state ? states.at(*_state).get() : nullptr; }
    void LinkTeamDogs();
    // The level's, looked up each time: it goes with the level's spawn manager.
    DogRespawnManager* GetDogRespawnManager() const;
    void FarmerWentToRestroom();
    engine::async::Routine DisableFarmer();
    engine::async::Routine ScheduleEnableFarmer();

    RunningController* runningController = nullptr;
    PigKiller* pigKiller = nullptr;
    FarmerAnimator* animator = nullptr;
    engine::core::WeakRef<PigController> pig;
    engine::math::Vector2Int pigLastSeenPosition{-1, -1};
    engine::math::Vector2Int idleLookDirection{};
    std::vector<engine::core::WeakRef<engine::core::GameObject>> restrooms;
    engine::core::WeakRef<engine::core::GameObject> selectedRestroom;
    bool needReleaseDog = false;
    std::map<State, std::unique_ptr<FarmerState>> states;
    std::optional<State> _state;

    engine::core::Event<> _releasedDog;
    engine::core::ConnectionList _movementLinks;
    engine::core::ConnectionList _dogLinks;
    engine::core::ConnectionList _stateLinks;
    // The visit runs on the level's object: the farmer's own is switched off meanwhile.
    engine::async::RoutineHandle _disableFarmer;
    engine::async::RoutineHandle _enableFarmer;
};
