#include "game/level/contents/GridObject.h"

#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"

#include <algorithm>

void GridObject::Init(Level* level, engine::math::Vector2Int position) {
    // A second Init moves the registration rather than leaving a stale entry on the old tile.
    Unregister();
    _level = level;
    _position = position;
    Register();
}

void GridObject::OnEnable() {
    Register();
}

void GridObject::OnDisable() {
    Unregister();
}

void GridObject::OnDestroy() {
    Unregister();
}

void GridObject::Register() {
    Level* level = _level.Get();
    // Enabling twice in a row without a disable in between must not list the object twice.
    if (level == nullptr || _registered) {
        return;
    }
    _registered = true;
    if (GridManager* grid = level->GetGridManager()) {
        grid->AddObjectToGrid(_position, &GetGameObject());
    }
    if (SpawnManager* spawnManager = level->GetSpawnManager()) {
        spawnManager->Objects().push_back(&GetGameObject());
    }
}

void GridObject::Unregister() {
    Level* level = _level.Get();
    if (level == nullptr || !_registered) {
        return;
    }
    _registered = false;
    if (GridManager* grid = level->GetGridManager()) {
        grid->RemoveObjectFromGrid(_position, &GetGameObject());
    }
    if (SpawnManager* spawnManager = level->GetSpawnManager()) {
        auto& objects = spawnManager->Objects();
        if (const auto found = std::find(objects.begin(), objects.end(), &GetGameObject());
            found != objects.end()) {
            objects.erase(found);
        }
    }
}
