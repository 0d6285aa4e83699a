#pragma once
// One choice of a SpriteRandomizer and how likely it is against the others.

#include <memory>

namespace engine::render {
class Sprite;
}

struct SpriteWeight {
    std::shared_ptr<const engine::render::Sprite> sprite;
    float weight = 0.0f;
};
