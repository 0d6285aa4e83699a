#pragma once
// The farmer after a bomb: dirty, it stands stunned, then runs to the door of the nearest restroom (one
// row below it) and goes in. Another bomb on the way stuns it afresh. With no restroom within reach it
// just stays where it is, harmless.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/farmer/FarmerState.h"

class FarmerExplodedState final : public FarmerState {
public:
    engine::core::Event<> Stunned;
    engine::core::Event<> StartedRunningToRestroom;
    engine::core::Event<> WentToRestroom;
    engine::core::Event<bool> DirtyChanged;

    void Start() override;
    void Stop() override;
    void Exploded() override;

    engine::math::Vector2Int RestroomPosition() const { return restroomPosition; }
    bool StunRunning() const { return _stun.IsRunning(); }
    bool RushRunning() const { return _rush.IsRunning(); }

    // The restroom's door: the tile one row below it.
    static engine::math::Vector2Int DoorOf(engine::math::Vector2Int restroomTile) {
        return restroomTile + engine::math::Vector2Int{0, -1};
    }

private:
    void SelectRestroom();
    void StartStun();
    void OnFinishedPath();
    engine::async::Routine Stun();
    engine::async::Routine RushToRestroom();

    engine::math::Vector2Int restroomPosition{-1, -1};
    engine::async::RoutineHandle _stun;
    engine::async::RoutineHandle _rush;
    engine::core::ScopedConnection _pathFinished;
};
