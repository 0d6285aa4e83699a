#pragma once
// One of the farmer's three moods. The controller runs the current one: it is told when it begins and
// ends, every frame, and when the pig is seen, smelled by a dog or a bomb goes off on the farmer. Every
// hook does nothing unless the mood cares.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/math/Vector2Int.h"

class FarmerController;

class FarmerState {
public:
    FarmerState() = default;
    virtual ~FarmerState() = default;
    FarmerState(const FarmerState&) = delete;
    FarmerState& operator=(const FarmerState&) = delete;

    FarmerController* controller = nullptr;

    virtual void Start() {}
    virtual void Stop() {}
    virtual void Update() {}
    virtual void SeesPig() {}
    virtual void PigSmelled(engine::math::Vector2Int /*position*/) {}
    virtual void Exploded() {}

protected:
    void SetIdleLookDirection(engine::math::Vector2Int direction) const;
    engine::math::Vector2Int GetCurPosition() const;
    // On the farmer's object, so that hiding the farmer stops it; a farmer that is switched off starts
    // nothing and the handle stays empty.
    engine::async::RoutineHandle StartTimer(engine::async::Routine routine) const;
    static void StopTimer(engine::async::RoutineHandle& timer) { timer.Stop(); }
};
