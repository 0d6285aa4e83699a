/*
 * Runs one level's life cycle by steering its grid, spawn manager and enemies. Init wires the
 * parts together, PreloadLevel creates the contents with the enemies held still, StartLevel
 * switches them on and StopLevel takes away their damage. Init has to come first, since it hands
 * the spawn manager its config and creates the speed modifier. The enemies' movements share that
 * one modifier, so a single value change when the pig picks up or drops a key reaches them all.
 * The grid's exit event ends the level by way of OnNextLevelTriggered.
 */
#include "game/level/contents/Level.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/movement/Movement.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/BackgroundAnimator.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/GroundTiles.h"

#include <limits>

void Level::Init(const LevelConfig& config, int number) {
    _config = config;
    _levelNumber = number;
    // Seeded from the game's generator as the levels are set up, in order, before anything plays.
    _random.SetSeed(
        static_cast<uint32_t>(engine::platform::Random::Shared().Range(0, std::numeric_limits<int>::max())));
    if (background == nullptr) {
        if (engine::core::GameObject* child = GetGameObject().FindChild("Background")) {
            background = child->GetComponent<engine::render::SpriteRenderer>();
        }
    }
    // Later levels draw above earlier ones where their pictures overlap.
    if (background != nullptr) {
        background->sortingOrder = number;
    }
    _backgroundAnimator = GetGameObject().GetComponentInChildren<BackgroundAnimator>(true);
    SetGridManager(GetComponent<GridManager>());
    SetSpawnManager(GetComponent<SpawnManager>());
    if (GetGridManager() != nullptr) {
        // The grid comes before the rest, because the background, the ground tiles and the spawned
        // objects take their positions from it.
        GetGridManager()->Init(config.gridConfig);
        _nextLevelTriggered =
            GetGridManager()->NextLevelTriggered.Subscribe([this] { OnNextLevelTriggered(); });
        PlaceBackground(*GetGridManager());
        // A level object may already carry GroundTiles; otherwise one is added, so there is a
        // component to initialise either way.
        GroundTiles* ground = GetComponent<GroundTiles>();
        (ground != nullptr ? *ground : GetGameObject().AddComponent<GroundTiles>()).Init(*GetGridManager());
    }
    if (GetSpawnManager() != nullptr) {
        GetSpawnManager()->Init(config.spawnConfig, this);
    }
    // Must exist before StartLevel, as ApplyKeySpeedModifier does nothing while it is null.
    _keySpeedModifier = std::make_shared<Modifier<float>>(1.0f);
}

void Level::PreloadLevel() {
    if (GetSpawnManager() != nullptr) {
        GetSpawnManager()->Spawn();
    }
    // Has to follow Spawn, which fills the enemy list this call walks.
    SetEnemiesEnabled(false);
}

void Level::StartLevel() {
    _isOn = true;
    if (GetGridManager() != nullptr) {
        GetGridManager()->SetEdgeColliderActive(true);
    }
    // Behaviours go on before Play, so that Play does not act on components PreloadLevel switched
    // off.
    SetEnemiesEnabled(true);
    PlayEnemies();
    ApplyKeySpeedModifier();
    Started.Raise();
}

void Level::StopLevel() {
    _isOn = false;
    if (GetGridManager() != nullptr) {
        GetGridManager()->SetEdgeColliderActive(false);
    }
    DisableEnemiesDamage();
    // Removal also disconnects the pig's key events, so nothing subscribed here can raise the
    // factor again after the reset to 1 below. A restarted level then begins without the last
    // run's key bonus.
    RemoveKeySpeedModifier();
    if (_keySpeedModifier != nullptr) {
        _keySpeedModifier->SetValue(1.0f);
    }
    Stopped.Raise();
}

void Level::SetEnemiesEnabled(bool enabled) {
    if (GetSpawnManager() == nullptr) {
        return;
    }
    for (Enemy* enemy : GetSpawnManager()->Enemies()) {
        for (auto* component : enemy->GetGameObject().GetComponents<engine::core::Component>()) {
            // Physics and pictures are not behaviours: a disabled enemy still stands there, visibly.
            if (dynamic_cast<engine::physics::Collider2D*>(component) != nullptr ||
                dynamic_cast<engine::physics::Rigidbody2D*>(component) != nullptr ||
                dynamic_cast<engine::render::Renderer*>(component) != nullptr) {
                continue;
            }
            component->SetEnabled(enabled);
        }
    }
}

void Level::PlayEnemies() {
    if (GetSpawnManager() == nullptr) {
        return;
    }
    // A copy: playing may change the list.
    const std::vector<Enemy*> enemies = GetSpawnManager()->Enemies();
    for (Enemy* enemy : enemies) {
        enemy->Play();
    }
}

// Lasts until the next StartLevel, where SetEnemiesEnabled turns the killers on again with the
// other behaviours.
void Level::DisableEnemiesDamage() {
    if (GetSpawnManager() == nullptr) {
        return;
    }
    for (Enemy* enemy : GetSpawnManager()->Enemies()) {
        for (PigKiller* killer : enemy->GetGameObject().GetComponents<PigKiller>()) {
            killer->SetEnabled(false);
        }
    }
}

void Level::ApplyKeySpeedModifier() {
    // A level started a second time must not speed its enemies up twice.
    if (_keySpeedModifierApplied || _keySpeedModifier == nullptr) {
        return;
    }
    _keySpeedModifierApplied = true;
    if (GetSpawnManager() != nullptr) {
        for (Enemy* enemy : GetSpawnManager()->Enemies()) {
            for (Movement* movement : enemy->GetGameObject().GetComponents<Movement>()) {
                // The pointer is shared, not a copy of the factor: with the default config, a key
                // pickup moves it from 1 to 1.15 for each movement here. Enemies created later are
                // not reached by this loop.
                movement->Speed() += _keySpeedModifier;
                _keyModifiedMovements.emplace_back(movement);
            }
        }
    }
    // The pig has to exist when the level starts; without it no key events are subscribed.
    if (PigController* pig = PigController::Instance()) {
        _pigPickedUpKey = pig->PickedUpKey.Subscribe(
            [this] { _keySpeedModifier->SetValue(Config().onKeyPickSpeedModifier); });
        _pigDroppedKey = pig->DroppedKey.Subscribe([this] { _keySpeedModifier->SetValue(1.0f); });
    }
}

void Level::RemoveKeySpeedModifier() {
    if (!_keySpeedModifierApplied) {
        return;
    }
    _keySpeedModifierApplied = false;
    for (auto& movement : _keyModifiedMovements) {
        // An enemy may have been destroyed during play, so its weak reference can be empty by now.
        if (Movement* alive = movement.Get()) {
            alive->Speed() -= _keySpeedModifier;
        }
    }
    _keyModifiedMovements.clear();
    _pigPickedUpKey.Disconnect();
    _pigDroppedKey.Disconnect();
}

void Level::UnloadLevel() {
    engine::core::GameObject::Destroy(&GetGameObject());
}

void Level::OpenNextLevelPassage() {
    if (GetGridManager() != nullptr) {
        GetGridManager()->OpenNextLevelPassage();
    }
    if (_backgroundAnimator != nullptr) {
        _backgroundAnimator->OpenGate();
    }
}

void Level::CloseNextLevelPassage() {
    if (GetGridManager() != nullptr) {
        GetGridManager()->CloseNextLevelPassage();
    }
    if (_backgroundAnimator != nullptr) {
        _backgroundAnimator->CloseGate();
    }
}

void Level::PlaceBackground(const GridManager& grid) {
    // One template serves every level, so its picture is centred on this level's grid and the gate
    // stands in the wall's pocket at the exit row.
    if (background != nullptr) {
        // The midpoint of two opposite corners: (0, 0) and (18, 10) give (9, 5). The old z is
        // kept, so only the place in the plane changes.
        const auto center = (grid.LeftBottomCorner() + grid.RightUpperCorner()) * 0.5f;
        auto& transform = background->GetTransform();
        transform.SetPosition({center.x, center.y, transform.Position().z});
    }
    if (_backgroundAnimator != nullptr && _backgroundAnimator->gateAnimator != nullptr) {
        // Half a tile is taken off the centre to reach the tile's left edge: with a centre at x =
        // 10.5 and a tile width of 1, the gate stands at x = 10.
        const auto exit = grid.GetTileCenter({grid.GridSize().x, grid.PassagePositionY()});
        auto& transform = _backgroundAnimator->gateAnimator->GetTransform();
        transform.SetPosition({exit.x - grid.TileSize().x * 0.5f, exit.y, transform.Position().z});
    }
}

void Level::SetGridManager(GridManager* gridManager) {
    _gridManager = gridManager;
    if (gridManager != nullptr) {
        // The grid learns who may use the exit through this test, so it needs no knowledge of the
        // pig's type. The controller must sit on the tested object itself.
        gridManager->SetExitTaker([](const engine::core::GameObject& object) {
            return object.GetComponent<PigController>() != nullptr;
        });
    }
}

void Level::OnNextLevelTriggered() {
    // Stopping comes first, so listeners of NextLevel find the level off and its key subscriptions
    // gone.
    StopLevel();
    NextLevel.Raise();
}
