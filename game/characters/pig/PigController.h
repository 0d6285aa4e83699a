#pragma once
// The player's pig: hit points with a short invulnerability after each hit, death and revival, the
// level's key it carries, and bombs planted with a cooldown. The level's exit and the enemies
// recognise the pig by this component; the level flow, the HUD, sounds and analytics listen to its
// events.

#include "engine/async/Routine.h"
#include "engine/async/RoutineOwner.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/bombs/DeathSource.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/level/contents/PigConfig.h"

namespace engine::ui {
class Button;
}

class BombSpawnManager;
class Level;
class PigAnimator;
class PigMovement;
class PositionInGridController;

class PigController final : public engine::core::Component,
                            public IExplodable,
                            private engine::core::StaticInstance<PigController> {
    friend engine::core::StaticInstance<PigController>;

public:
    // Lengths of the death and revive clips, seconds; the level flow waits on them.
    static constexpr float deathTime = 1.077f;
    static constexpr float reviveTime = 2.077f;

    static PigController* Instance() { return I(); }

    engine::core::Event<int> HPChanged;
    engine::core::Event<> TookDamage;
    engine::core::Event<DeathSource> Died;
    engine::core::Event<> Revived;
    engine::core::Event<> PickedUpKey;
    engine::core::Event<> DroppedKey;
    // True while a cooldown runs: a bomb was just planted (or refused).
    engine::core::Event<bool> BombCooldown;

    // Once per level the pig is placed on; keeps death, god mode and the key as they were.
    void Init(const PigConfig& config, Level* level);

    Level* GetLevel() const { return _level.Get(); }
    int HP() const { return _hp; }
    int MaxHP() const { return _maxHp; }
    bool Dead() const { return _dead; }
    bool GodMode() const { return godMode; }
    bool OnCooldown() const { return onCooldown; }
    bool PickedUpKeyNow() const { return pickedUpKey; }
    engine::core::GameObject* CarriedKey() const { return key.Get(); }
    PigMovement* GetMovement() const { return _movement; }
    PigAnimator* GetAnimator() const { return _animator; }
    PositionInGridController* GetPositionController() const { return _positionController; }
    // The current level's; null once that level is gone.
    BombSpawnManager* GetBombSpawnManager() const;

    engine::math::Vector2Int GetPosition() const;

    // False when nothing happened: no damage, god mode, or already dead.
    bool TakeDamage(DeathSource source, int amount = 1);
    void Explode() override;
    // Only below the maximum; no upper clamp, every caller adds 1.
    void AddHP(int amount = 1);
    void Die(DeathSource source);
    // The level flow adds a hit point first. The pig counts as dead until the revival ends.
    engine::async::RoutineHandle Revive();
    void EnableGodMode();
    void SetGodModeWithoutAnimation(bool value) { godMode = value; }

    void PickUpKey(engine::core::GameObject* keyObject);
    void DropKey();
    void ConsumeKey();

    void SpawnBomb();
    // What the screen the pig plays under lets through; the level flow hands it in, since the pig
    // cannot include the flow. An unset answer is yes, as where there is no screen.
    struct InputGate {
        bool (*inputActive)() = nullptr;
        bool (*bombButtonShown)() = nullptr;
    };
    static void SetInputGate(InputGate gate);

    // Whether the keyboard and pad reach the pig now: not while the game is frozen or a window that
    // freezes it is open.
    static bool ReadsInput();
    // Whether the HUD shows its place-bomb button (always, where there is no HUD).
    static bool BombButtonShown();
    // The HUD's place-bomb button; a later call replaces the earlier button.
    void SetPlaceBombButton(engine::ui::Button* button);

    // Touching a key picks it up, unless dead or in god mode.
    void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
    void OnTriggerStay2D(engine::physics::Collider2D& other) override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::async::Routine GodModeRoutine();
    engine::async::Routine StartBombCooldown();
    engine::async::Routine ReviveRoutine();
    void TryPickUpKey(engine::physics::Collider2D& other);
    void ShakeCamera();

    engine::core::WeakRef<Level> _level;
    int _hp = 0;
    int _maxHp = 0;
    bool _dead = false;

    float godModeTime = 0.0f;
    bool godMode = false;
    engine::async::RoutineHandle _godModeRoutine;

    float bombCooldownTime = 0.0f;
    bool onCooldown = false;
    engine::async::RoutineHandle _cooldownRoutine;
    engine::core::ScopedConnection _placeBombButton;

    engine::core::WeakRef<engine::core::GameObject> key;
    bool pickedUpKey = false;

    PigMovement* _movement = nullptr;
    PigAnimator* _animator = nullptr;
    PositionInGridController* _positionController = nullptr;
};
