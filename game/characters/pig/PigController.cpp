/*
 * Runs the pig's life on a level: damage and healing, death and revival, carrying the key and
 * planting bombs. Init ties it to a level and its sibling components, and later calls change a few
 * flags and raise events for listeners. Three timed routines handle god mode, the bomb cooldown
 * and revival; the dead, god mode and cooldown flags decide which actions are refused meanwhile.
 * The level is held weakly and sibling components may be absent, so most steps check for null
 * first.
 */
#include "game/characters/pig/PigController.h"

#include "engine/async/WaitForSeconds.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/characters/bombs/BombSpawnManager.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/characters/pig/PigMovement.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/grid/VectorUtility.h"

using engine::core::GameObject;
using engine::math::Vector2Int;

void PigController::Init(const PigConfig& config, Level* level) {
    // The pig of a scene being unloaded is already marked destroyed while the next scene builds its own.
    if (Instance() != nullptr && !IsRegistered() && !Instance()->GetGameObject().IsDestroyed()) {
        engine::core::Log::Error("Multiple pigs!");
    }
    Register();

    _level = level;
    _movement = GetComponent<PigMovement>();
    _animator = GetComponent<PigAnimator>();
    _positionController = GetComponent<PositionInGridController>();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    if (_positionController != nullptr) {
        _positionController->Init(grid);
    }

    _hp = 0;
    _maxHp = config.maxHealthPoints;
    // Filled point by point so that HPChanged is raised for each one: a maximum of 3 sends 1, 2,
    // 3. A maximum of 0 sends nothing.
    while (_hp < _maxHp) {
        AddHP(1);
    }

    godModeTime = config.godModeTime;
    bombCooldownTime = config.bombCooldownTime;
    // A cooldown left running from the last level would end the next one early.
    _cooldownRoutine.Stop();
    // The stopped routine never reaches its own closing lines, so the flag and the event are reset
    // here.
    onCooldown = false;
    BombCooldown.Raise(false);

    if (_movement != nullptr) {
        _movement->Init(config.movementConfig, level);
    }
    if (_animator != nullptr) {
        _animator->Init(config.movementConfig.spawnLookDirection);
    }

    if (BombSpawnManager* bombs = GetBombSpawnManager()) {
        bombs->Init(config.bombConfig, level);
    }

    // Comes last, once the position controller has its grid and the movement has been set up for
    // the level.
    if (_positionController != nullptr) {
        _positionController->ChangeCurrentPositionInGrid();
    }
}

// Looked up through the level on each call instead of being cached, so it follows a change of
// level.
BombSpawnManager* PigController::GetBombSpawnManager() const {
    Level* level = _level.Get();
    SpawnManager* spawnManager = level != nullptr ? level->GetSpawnManager() : nullptr;
    return spawnManager != nullptr ? spawnManager->GetBombSpawnManager() : nullptr;
}

Vector2Int PigController::GetPosition() const {
    return _positionController != nullptr ? _positionController->PositionInGrid()
                                          : PositionInGridController::kNoTile;
}

// Health never stays below zero: 1 point minus 2 gives -1, which is set to 0 before listeners hear
// of it. TookDamage comes last on both branches, after Died on a fatal hit and after god mode is
// requested on a survived one.
bool PigController::TakeDamage(DeathSource source, int amount) {
    if (amount <= 0 || godMode || _dead) {
        return false;
    }
    _hp -= amount;
    if (_hp <= 0) {
        _hp = 0;
        HPChanged.Raise(0);
        Die(source);
    } else {
        ShakeCamera();
        if (_animator != nullptr) {
            _animator->HPLost();
        }
        HPChanged.Raise(_hp);
        EnableGodMode();
    }
    TookDamage.Raise();
    return true;
}

void PigController::Explode() {
    TakeDamage(DeathSource::Bomb, 1);
}

void PigController::AddHP(int amount) {
    if (_hp >= _maxHp) {
        return;
    }
    _hp += amount;
    HPChanged.Raise(_hp);
}

// Can be called directly, without damage; health is then left as it was. The key is put back
// first, so it already lies in the level when Died is raised.
void PigController::Die(DeathSource source) {
    if (pickedUpKey) {
        DropKey();
    }
    _dead = true;
    if (_animator != nullptr) {
        _animator->Die();
    }
    if (_positionController != nullptr) {
        _positionController->RemoveSelfFromGrid();
    }
    Died.Raise(source);
}

engine::async::RoutineHandle PigController::Revive() {
    return StartRoutine(ReviveRoutine());
}

// The pig stays dead through the wait, which keeps damage and key pickup refused. God mode is
// requested and the grid entry restored before the flag clears, and Revived listeners still see
// Dead() as true.
engine::async::Routine PigController::ReviveRoutine() {
    if (_animator != nullptr) {
        _animator->Revive();
    }
    co_await engine::async::WaitForSeconds(reviveTime);
    EnableGodMode();
    if (_positionController != nullptr) {
        _positionController->AddSelfToGrid();
    }
    Revived.Raise();
    _dead = false;
}

void PigController::EnableGodMode() {
    // A timer left running would end the new period early: with 2 seconds of god mode restarted
    // after 1.5, the old one would switch it off at 2 instead of 3.5.
    _godModeRoutine.Stop();
    if (godModeTime > 0.0f) {
        _godModeRoutine = StartRoutine(GodModeRoutine());
    }
}

engine::async::Routine PigController::GodModeRoutine() {
    godMode = true;
    if (_animator != nullptr) {
        _animator->SetGodMode(true);
    }
    co_await engine::async::WaitForSeconds(godModeTime);
    godMode = false;
    if (_animator != nullptr) {
        _animator->SetGodMode(false);
    }
}

void PigController::OnTriggerEnter2D(engine::physics::Collider2D& other) {
    TryPickUpKey(other);
}

void PigController::OnTriggerStay2D(engine::physics::Collider2D& other) {
    TryPickUpKey(other);
}

// An inactive key is skipped, since PickUpKey hides the one being carried. A key touched during
// god mode is taken by a later Stay call once it ends.
void PigController::TryPickUpKey(engine::physics::Collider2D& other) {
    GameObject& object = other.GetGameObject();
    // A pig without control picks nothing up; Stay picks the key up once control is back.
    if (!IsActiveAndEnabled() || _dead || godMode || !object.ActiveInHierarchy() ||
        object.GetComponent<Key>() == nullptr) {
        return;
    }
    PickUpKey(&object);
}

void PigController::PickUpKey(GameObject* keyObject) {
    if (keyObject == nullptr) {
        return;
    }
    key = keyObject;
    // Hidden, not destroyed, so that DropKey can bring the same object back.
    keyObject->SetActive(false);
    pickedUpKey = true;
    if (_animator != nullptr) {
        _animator->PickUpKey();
    }
    PickedUpKey.Raise();
}

void PigController::DropKey() {
    GameObject* keyObject = key.Get();
    Level* level = _level.Get();
    GridManager* grid = level != nullptr ? level->GetGridManager() : nullptr;
    // With a grid, the key moves to the centre of the pig's tile while still hidden, then
    // reappears. Without one it reappears where it was picked up. If the object is gone, only the
    // flag and the event change.
    if (keyObject != nullptr && grid != nullptr) {
        const Vector2Int tile = grid->GetTileFromWorldPosition(GetTransform().Position());
        const engine::math::Vector2 centre = grid->GetTileCenter(tile);
        keyObject->GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        keyObject->SetActive(true);
        // Listed where it lies now, not where it was first spawned.
        if (auto* keyOnGrid = keyObject->GetComponent<Key>()) {
            keyOnGrid->Init(level, tile);
        }
    } else if (keyObject != nullptr) {
        keyObject->SetActive(true);
    }
    // The reference itself is kept, so CarriedKey() still returns the dropped key; this flag tells
    // whether it is being carried.
    pickedUpKey = false;
    DroppedKey.Raise();
}

// For a key that is used up. It raises DroppedKey as well, so listeners cannot tell the two cases
// apart by the event alone.
void PigController::ConsumeKey() {
    if (GameObject* keyObject = key.Get()) {
        GameObject::Destroy(keyObject);
    }
    key.Reset();
    pickedUpKey = false;
    DroppedKey.Raise();
}

void PigController::Update() {
    if (ReadsInput() && BombButtonShown() && engine::input::Input::GetButtonDown("PlaceBomb")) {
        SpawnBomb();
    }
}

namespace {
// Shared by all pigs and kept across levels. Both members start null, which counts as yes.
PigController::InputGate inputGate;
} // namespace

void PigController::SetInputGate(InputGate gate) {
    inputGate = gate;
}

bool PigController::BombButtonShown() {
    // Where the HUD hides its bomb button (a lesson not reached yet), the key plants nothing either.
    return inputGate.bombButtonShown == nullptr || inputGate.bombButtonShown();
}

bool PigController::ReadsInput() {
    // Frozen means time scale 0 and input off; a key pressed under a window would otherwise plant a
    // bomb that goes off once play resumes.
    if (engine::core::Time::TimeScale() <= 0.0f) {
        return false;
    }
    return inputGate.inputActive == nullptr || inputGate.inputActive();
}

void PigController::FixedUpdate() {
    // A dead pig is left out, as this refresh could list it again after Die took it off the grid.
    if (!_dead && _positionController != nullptr) {
        _positionController->ChangeCurrentPositionInGrid();
    }
}

void PigController::SpawnBomb() {
    if (onCooldown) {
        return;
    }
    if (BombSpawnManager* bombs = GetBombSpawnManager()) {
        bombs->SpawnBomb(GetPosition());
    }
    // The cooldown starts whether or not a bomb was placed, even when the level has no bomb
    // manager.
    _cooldownRoutine = StartRoutine(StartBombCooldown());
}

engine::async::Routine PigController::StartBombCooldown() {
    onCooldown = true;
    BombCooldown.Raise(true);
    co_await engine::async::WaitForSeconds(bombCooldownTime);
    onCooldown = false;
    BombCooldown.Raise(false);
}

void PigController::SetPlaceBombButton(engine::ui::Button* button) {
    // The old button is released first, so one press never plants through two buttons; passing
    // null just detaches.
    _placeBombButton.Disconnect();
    if (button != nullptr) {
        // A pig without control (dead, between levels) plants nothing, whatever the button says.
        _placeBombButton = button->onClick.Subscribe([this] {
            if (IsActiveAndEnabled()) {
                SpawnBomb();
            }
        });
    }
}

// Does nothing when there is no main camera or it carries no CameraShake.
void PigController::ShakeCamera() {
    if (engine::render::Camera* camera = engine::render::Camera::Main()) {
        if (auto* shake = camera->GetComponent<CameraShake>()) {
            shake->Shake(CameraShake::ShakePower::Medium, CameraShake::ShakeDuration::Short);
        }
    }
}

void PigController::OnDestroy() {
    Forget();
}
