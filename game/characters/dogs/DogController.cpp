/*
 * Runs a dog from spawn to death. Each unpaused Update compares the pig's tile with the dog's own
 * and acts only when the answer changes, switching running, anger and biting together. The start
 * of a smell also goes out through SmelledPig to the farmers linked in Init. Death undoes the
 * angry state, leaves the level through Enemy::Die and then raises the dog's own Died, which the
 * respawn manager listens to.
 */
#include "game/characters/dogs/DogController.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Time.h"
#include "game/characters/dogs/DogAnimator.h"
#include "game/characters/dogs/IDogFarmer.h"
#include "game/characters/enemies/PigKiller.h"
#include "game/characters/enemies/RunningController.h"
#include "game/characters/pig/PigController.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/PositionInGridController.h"

#include <cstdlib>

void DogController::Awake() {
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "DestroyDog", [this] { DestroyDog(); }, LifeToken());
}

void DogController::Init(const EnemyConfig& config, Level* initLevel) {
    // Must come first: it stores the level and config that LinkTeamFarmers reads back.
    Enemy::Init(config, initLevel);
    smellRange = config.dogConfig.smellRange;
    InitCompanions(config, runningController, pigKiller);
    animator = GetComponent<DogAnimator>();
    if (animator != nullptr) {
        animator->Init(config.movementConfig.spawnLookDirection);
    }
    LinkTeamFarmers();
    if (animator != nullptr) {
        animator->Spawn();
    }
}

void DogController::LinkTeamFarmers() {
    // Drops earlier links, so a repeated Init does not tell a farmer twice.
    _farmerLinks.DisconnectAll();
    Level* dogLevel = GetLevel();
    if (dogLevel == nullptr || dogLevel->GetSpawnManager() == nullptr) {
        return;
    }
    // Links only the farmers in the level's list at this moment.
    for (Enemy* enemy : dogLevel->GetSpawnManager()->Enemies()) {
        auto* farmer = dynamic_cast<IDogFarmer*>(enemy);
        if (farmer == nullptr || enemy->Config().team != Config().team) {
            continue;
        }
        // The lambda holds a raw farmer pointer into the same object as enemy, so the weak
        // reference tells whether it can still be called.
        engine::core::WeakRef<Enemy> alive(enemy);
        _farmerLinks += SmelledPig.Subscribe([alive, farmer](engine::math::Vector2Int tile) {
            if (alive) {
                farmer->OnDogSmelledPig(tile);
            }
        });
    }
}

void DogController::Play() {
    pig = PigController::Instance();
    Enemy::Play();
}

void DogController::Update() {
    // A paused game changes nobody's mind.
    if (engine::core::Time::TimeScale() == 0.0f || _dead) {
        return;
    }
    const bool smells = TrySmellPig();
    if (smells != smellsPig) {
        smellsPig = smells;
        if (smells) {
            OnPigSmell();
        } else {
            OnPigSmellLoss();
        }
    }
}

bool DogController::TrySmellPig() const {
    const PigController* target = pig.Get();
    if (target == nullptr || target->Dead() || target->GetLevel() != GetLevel() || GetLevel() == nullptr) {
        return false;
    }
    const engine::math::Vector2Int own = positionInGridController != nullptr
                                             ? positionInGridController->PositionInGrid()
                                             : PositionInGridController::kNoTile;
    const engine::math::Vector2Int other = target->GetPosition();
    // The range is a square, not a circle. With smellRange 2 and the dog at (5, 5), a pig at (7,
    // 3) is smelled because both distances are 2, but one at (8, 5) is not.
    return std::abs(own.x - other.x) <= smellRange && std::abs(own.y - other.y) <= smellRange;
}

void DogController::OnPigSmell() {
    if (runningController != nullptr) {
        runningController->StartRunning();
    }
    if (animator != nullptr) {
        animator->SetAngry(true);
    }
    if (pigKiller != nullptr) {
        pigKiller->TurnOn();
    }
    if (const PigController* target = pig.Get()) {
        SmelledPig.Raise(target->GetPosition());
    }
}

void DogController::OnPigSmellLoss() {
    if (runningController != nullptr) {
        runningController->StopRunning();
    }
    if (pigKiller != nullptr) {
        pigKiller->TurnOff();
    }
    if (animator != nullptr) {
        animator->SetAngry(false);
    }
}

void DogController::Die() {
    // A second blast on the same dog would queue it for respawn twice.
    if (_dead) {
        return;
    }
    // Set before anything else, so Update stops and a second Die returns early.
    _dead = true;
    // Its body lies there until the death clip ends; it must not bite meanwhile.
    if (smellsPig) {
        smellsPig = false;
        OnPigSmellLoss();
    }
    // Takes the dog off the level's list and raises the base Died, before the dog's own Died below
    // reaches the respawn manager, which counts living dogs.
    Enemy::Die();
    if (animator != nullptr) {
        animator->Die();
    }
    Died.Raise(this);
}

void DogController::DestroyDog() {
    engine::core::GameObject::Destroy(&GetGameObject());
}
