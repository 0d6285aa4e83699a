#pragma once
// The farmer's calm mood: it walks its idle route, and whenever a dog release is pending it lets the dog
// out on the first free tile beside it, trying the way it faces and turning clockwise past blocked ones.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/farmer/FarmerState.h"

class FarmerIdleState final : public FarmerState {
public:
    // The executor pauses this long after a release, so the dog gets clear of the farmer.
    static constexpr double kReleasePauseSeconds = 0.5;

    engine::core::Event<> ReleasedDog;

    void Start() override;
    void Stop() override;

    bool Releasing() const { return _releaseDog.IsRunning(); }

private:
    void OnArrivedAtTile();
    void TryReleaseDog();
    engine::async::Routine ReleaseDog(engine::math::Vector2Int tile);

    engine::async::RoutineHandle _releaseDog;
    engine::core::ScopedConnection _arrivedAtTile;
};
