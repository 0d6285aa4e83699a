/*
 * Draws one entry by weight at start, using the random source of the level above it, or the shared
 * one when there is no level, and hands its sprite to the renderer on the same object.
 */
#include "game/level/contents/SpriteRandomizer.h"

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/contents/Level.h"

int SpriteRandomizer::PickIndex(const std::vector<SpriteWeight>& sprites, engine::platform::Random& random) {
    float total = 0.0f;
    for (const auto& entry : sprites) {
        total += entry.weight;
    }
    if (sprites.empty() || total <= 0.0f) {
        return -1;
    }
    const float r = random.Range(0.0f, total - 0.000001f);
    float sum = 0.0f;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Shares are half-open: weights 1 and 3 cover [0, 1) and [1, 4), so r = 1 gives index 1.
        if (sum <= r && r < sum + sprites[i].weight) {
            return static_cast<int>(i);
        }
        sum += sprites[i].weight;
    }
    return -1;
}

void SpriteRandomizer::Start() {
    Level* level = GetGameObject().GetComponentInParent<Level>();
    const int index =
        PickIndex(sprites, level != nullptr ? level->GetRandom() : engine::platform::Random::Shared());
    auto* renderer = GetComponent<engine::render::SpriteRenderer>();
    if (index >= 0 && renderer != nullptr) {
        renderer->sprite = sprites[static_cast<size_t>(index)].sprite;
    }
}
