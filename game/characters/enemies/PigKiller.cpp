#include "game/characters/enemies/PigKiller.h"

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/characters/dogs/DogController.h"
#include "game/characters/pig/PigController.h"

void PigKiller::Init(const PigKillerConfig& config) {
    // The trigger that touches the pig; an enemy's solid circle, if it has one, is not it.
    _collider = nullptr;
    for (auto* circle : GetGameObject().GetComponents<engine::physics::CircleCollider2D>()) {
        if (circle->IsTrigger()) {
            _collider = circle;
            break;
        }
    }
    // Anything not a dog counts as the farmer, as the death screen tells it.
    source = GetComponent<DogController>() != nullptr ? DeathSource::Dog : DeathSource::Farmer;
    if (_collider != nullptr) {
        _collider->SetRadius(config.colliderRadius);
    }
    damage = config.damage;
    defaultHitCooldown = config.hitCooldown;
}

void PigKiller::OnTriggerEnter2D(engine::physics::Collider2D& other) {
    if (auto* touched = other.GetComponent<PigController>()) {
        pig = touched;
        dealingDamage = true;
    }
}

void PigKiller::OnTriggerExit2D(engine::physics::Collider2D& other) {
    if (other.GetComponent<PigController>() != nullptr) {
        dealingDamage = false;
    }
}

void PigKiller::FixedUpdate() {
    PigController* target = pig.Get();
    if (turnedOn && dealingDamage && target != nullptr && cooldownTimeLeft <= 0.0f) {
        // A hit the pig ignores (god mode, already dead) starts no cooldown: the next step tries again.
        if (target->TakeDamage(source, damage)) {
            cooldownTimeLeft = defaultHitCooldown;
        }
    }
    if (cooldownTimeLeft >= 0.0f) {
        cooldownTimeLeft -= engine::core::Time::FixedDeltaTime();
    }
}
