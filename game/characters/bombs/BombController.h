#pragma once
// One planted bomb: it ticks through two phases, then its blast runs from its tile along the four grid
// directions. Each arm passes over free tiles and characters, stops on the first obstacle (which it
// still hits) or at the grid's edge, and shows one ray graphic. A bomb reached by another blast goes
// off at once, arms included, before the first bomb's walk goes on.
//
// The bomb holds its tile while it ticks; its collider starts as a trigger so the pig can walk off it,
// and turns solid once the pig has left, so the pig cannot walk back in.

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/level/contents/GridObject.h"

#include <memory>
#include <vector>

namespace engine::physics {
class CircleCollider2D;
}
namespace engine::scene {
class ObjectTemplate;
}

class BombAnimator;

class BombController final : public GridObject, public IExplodable {
public:
    engine::core::Event<> Exploded;

    // For an arm that reaches 2 tiles or more, and for one that reaches exactly 1.
    std::shared_ptr<const engine::scene::ObjectTemplate> bigRayPrefab;
    std::shared_ptr<const engine::scene::ObjectTemplate> smallRayPrefab;
    int explosionRadius = 0; // tiles, the bomb's own counted
    float firstPhaseTime = 0.0f;
    float secondPhaseTime = 0.0f;
    float explosionTime = 0.0f;
    float gridAngle = 0.0f; // radians: the lean of the grid's columns

    void Init(Level* level, engine::math::Vector2Int position) override;
    void Explode() override;

    bool HasExploded() const { return _exploded; }
    const std::vector<engine::core::WeakRef<engine::core::GameObject>>& Rays() const { return rays; }

    // The pig leaving the bomb it stood on.
    void OnTriggerExit2D(engine::physics::Collider2D& other) override;

protected:
    void Start() override;

private:
    engine::async::Routine BombLifeCycle();
    engine::async::Routine ClearBomb();
    void ExplodeTile(engine::math::Vector2Int tile);
    // How many tiles the arm reached; nothing is walked below a radius of 2.
    int WalkArm(engine::math::Vector2Int direction);
    // A ray graphic starts at its top edge (the sprite's pivot) and is drawn down a column; it is put on
    // the edge of the bomb's tile and sized to the `reached` tiles of its arm.
    void CreateExplosionRay(const std::shared_ptr<const engine::scene::ObjectTemplate>& prefab,
                            engine::math::Vector2Int direction, int reached);
    float RayRotation(engine::math::Vector2Int direction) const;

    BombAnimator* _animator = nullptr;
    engine::physics::CircleCollider2D* _collider = nullptr;
    std::vector<engine::core::WeakRef<engine::core::GameObject>> rays;
    // A blast reaches a bomb only while it is listed on its tile, but a bomb set off before its first
    // frame must not start ticking afterwards.
    bool _exploded = false;
};
