#pragma once
// A cable hanging between two points: a catenary whose length is the straight distance plus `slack`,
// sagging towards −y (the interface's down). Without slack, or between points one above the other,
// it is the straight line.

#include "engine/math/Vector2.h"

#include <vector>

class CableCurve final {
public:
    CableCurve(engine::math::Vector2 start, engine::math::Vector2 end) : _start(start), _end(end) {}

    float slack = 0.5f; // units of extra length
    int steps = 20;     // pieces; the curve has steps + 1 points

    // From start to end, evenly spaced along x; the first and last are exactly start and end.
    std::vector<engine::math::Vector2> Points() const;

private:
    engine::math::Vector2 _start;
    engine::math::Vector2 _end;
};
