#pragma once
// What dogs and their respawn need of their team's farmer: hear where a dog smelled the pig, take a
// request to let a new dog out, and tell when it did. The farmer implements it; dogs find it among the
// level's enemies by team.

#include "engine/core/Event.h"
#include "engine/math/Vector2Int.h"

class IDogFarmer {
public:
    virtual ~IDogFarmer() = default;

    virtual void OnDogSmelledPig(engine::math::Vector2Int pigTile) = 0;
    // The release itself may come later: the farmer lets the dog out when it can.
    virtual void ScheduleReleaseDog() = 0;
    virtual engine::core::Event<>& ReleasedDog() = 0;

protected:
    IDogFarmer() = default;
    IDogFarmer(const IDogFarmer&) = default;
    IDogFarmer& operator=(const IDogFarmer&) = default;
};
