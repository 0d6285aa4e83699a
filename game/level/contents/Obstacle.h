#pragma once
// A grid object that blocks its tile: a stone, a bush, a trap. A destroyable one blown up by a bomb
// raises Destroyed at once, stops blocking bodies, plays its "destroy" animation stretched to
// `destroyTime`, and goes after that time; it keeps its tile until then.

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/level/contents/GridObject.h"
#include "game/level/grid/TileBlocker.h"

class Obstacle : public GridObject, public IExplodable, public TileBlocker {
public:
    // Raised once, when the destruction starts: a hidden key or a trap's bomb appears at that moment.
    engine::core::Event<> Destroyed;

    bool isDestroyable = false;
    float destroyTime = 1.0f; // seconds of game time

    // Nothing for an indestructible obstacle or one already going.
    void Explode() override;
    bool HasExploded() const { return _exploded; }
    bool Destroyable() const override { return isDestroyable; }
    bool Breaking() const override { return _exploded; }

    template <class V> void Describe(V& v) {
        v("isDestroyable", isDestroyable);
        v("destroyTime", destroyTime);
    }

private:
    engine::async::Routine DestroySequence();
    void NoteTileChanged();

    bool _exploded = false;
};
