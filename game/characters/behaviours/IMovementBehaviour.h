#pragma once
// Where an idle enemy goes next. No answer means no goal now: the executor asks again next frame.

#include "engine/math/Vector2Int.h"
#include "game/characters/behaviours/PatrolPoint.h"

#include <optional>

class IMovementBehaviour {
public:
    virtual ~IMovementBehaviour() = default;
    virtual std::optional<PatrolPoint> GetNext(engine::math::Vector2Int from) = 0;

protected:
    IMovementBehaviour() = default;
    IMovementBehaviour(const IMovementBehaviour&) = default;
    IMovementBehaviour& operator=(const IMovementBehaviour&) = default;
};
