#pragma once
// Gives an object one of several looks, picked by weight when it starts, so a lattice of stones or a
// field of bushes does not look stamped.

#include "engine/core/Component.h"
#include "game/level/contents/SpriteWeight.h"

#include <vector>

namespace engine::platform {
class Random;
}

class SpriteRandomizer final : public engine::core::Component {
public:
    std::vector<SpriteWeight> sprites;

    // Draws r in [0, total - 0.000001] and gives the entry whose share of the total holds it; -1 for an
    // empty list or a total of 0, which leave the sprite as it is.
    static int PickIndex(const std::vector<SpriteWeight>& sprites, engine::platform::Random& random);

protected:
    void Start() override;
};
