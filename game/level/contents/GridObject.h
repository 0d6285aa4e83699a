#pragma once
// A static level object (obstacle, key) registered on its tile: listed on the level's grid and among
// the level's objects while it is enabled.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"

class Level;

class GridObject : public engine::core::Component {
public:
    // Registers at once, as enabling does.
    virtual void Init(Level* level, engine::math::Vector2Int position);

    Level* GetLevel() const { return _level.Get(); }
    engine::math::Vector2Int Position() const { return _position; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // An object registered by Init while disabled gets no OnDisable; it must still leave its tile.
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    engine::core::WeakRef<Level> _level;
    engine::math::Vector2Int _position{};
    bool _registered = false;
};
