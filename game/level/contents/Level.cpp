#include "game/level/contents/Level.h"

#include "engine/render/SpriteRenderer.h"
#include "game/level/contents/BackgroundAnimator.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"

void Level::Init(const LevelConfig& config, int number) {
    _config = config;
    _levelNumber = number;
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
        GetGridManager()->Init(config.gridConfig);
        _nextLevelTriggered = GetGridManager()->NextLevelTriggered.Subscribe([this] { OnNextLevelTriggered(); });
    }
    if (GetSpawnManager() != nullptr) {
        GetSpawnManager()->Init(config.spawnConfig, this);
    }
    _keySpeedModifier = std::make_shared<Modifier<float>>(1.0f);
}

void Level::PreloadLevel() {
    if (GetSpawnManager() != nullptr) {
        GetSpawnManager()->Spawn();
    }
}

void Level::StartLevel() {
    _isOn = true;
    if (GetGridManager() != nullptr) {
        GetGridManager()->SetEdgeColliderActive(true);
    }
    Started.Raise();
}

void Level::StopLevel() {
    _isOn = false;
    if (GetGridManager() != nullptr) {
        GetGridManager()->SetEdgeColliderActive(false);
    }
    if (_keySpeedModifier != nullptr) {
        _keySpeedModifier->SetValue(1.0f);
    }
    Stopped.Raise();
}

void Level::UnloadLevel() { engine::core::GameObject::Destroy(&GetGameObject()); }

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

void Level::OnNextLevelTriggered() {
    StopLevel();
    NextLevel.Raise();
}
