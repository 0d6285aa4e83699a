#pragma once
// An enemy's teeth: while switched on, it hurts the pig that stands inside its circular trigger, at
// most once per cooldown. Harmless until TurnOn; dogs turn it on while they smell the pig, the farmer
// while it is angry. The contact is followed also while the component is switched off (a dirty
// farmer's), so switched on again it bites only a pig that really is inside.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/characters/bombs/DeathSource.h"
#include "game/characters/enemies/PigKillerConfig.h"

namespace engine::physics {
class CircleCollider2D;
}

class PigController;

class PigKiller final : public engine::core::Component {
public:
    void Init(const PigKillerConfig& config);
    void TurnOn() { turnedOn = true; }
    void TurnOff() { turnedOn = false; }

    bool TurnedOn() const { return turnedOn; }
    bool DealingDamage() const { return dealingDamage; }
    float CooldownTimeLeft() const { return cooldownTimeLeft; }
    DeathSource Source() const { return source; }
    engine::physics::CircleCollider2D* Collider() const { return _collider; }

    void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
    void OnTriggerExit2D(engine::physics::Collider2D& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::physics::CircleCollider2D* _collider = nullptr;
    int damage = 0;
    engine::core::WeakRef<PigController> pig;
    bool dealingDamage = false;
    float defaultHitCooldown = 0.0f;
    float cooldownTimeLeft = 0.0f; // seconds
    bool turnedOn = false;
    DeathSource source = DeathSource::Farmer;
};
