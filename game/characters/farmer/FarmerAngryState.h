#pragma once
// The farmer's hunt: it runs to where the pig was last seen or smelled, biting on contact, and plans the
// way anew every time it sees the pig. Arriving where the pig no longer is, it looks right, left and
// back, and with no pig in sight by then it calms down.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/farmer/FarmerState.h"

class FarmerAngryState final : public FarmerState {
public:
    engine::core::Event<> StoppedLookingForPig;
    engine::core::Event<bool> AngryChanged;

    void Start() override;
    void Stop() override;
    void Update() override;
    void SeesPig() override;
    void PigSmelled(engine::math::Vector2Int position) override;

    bool LookingAround() const { return _lookAround.IsRunning(); }

private:
    void FollowPigPosition();
    void OnFinishedPath() { pathFinished = true; }
    engine::async::Routine LookAround();

    engine::async::RoutineHandle _lookAround;
    engine::core::ScopedConnection _pathFinished;
    bool pathFinished = false;
};
