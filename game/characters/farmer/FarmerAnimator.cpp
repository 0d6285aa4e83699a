/*
 * Turns the controller's events into animator parameters and keeps the drawn facing current. Init
 * subscribes to the controller on the same object; anger and dirt set lasting booleans, while a
 * released dog fires a one-time trigger. The facing is chosen again every Update from the movement
 * or, at rest, from the last idle direction the controller announced.
 */
#include "game/characters/farmer/FarmerAnimator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "game/characters/farmer/FarmerController.h"
#include "game/characters/movement/Movement.h"
#include "game/level/grid/VectorUtility.h"

using engine::math::Vector2;

void FarmerAnimator::Awake() {
    engine::anim::AnimationEvents::Of(GetGameObject())
        .RegisterEvent(
            "PlayFootstep", [this] { PlayFootstep(); }, LifeToken());
}

void FarmerAnimator::Init(Vector2 lookDirection) {
    // The base also feeds the walk's direction on every change; Face sets it every frame after that
    // anyway, from the walk or from where the farmer stands looking.
    MovementAnimator::Init(lookDirection);
    _idleLookDirection = VectorUtility::Snap(lookDirection);
    // Dropping the old links first keeps a repeated Init from handling each event twice.
    _controllerLinks.DisconnectAll();
    auto* controller = GetComponent<FarmerController>();
    if (controller == nullptr) {
        return;
    }
    _controllerLinks += controller->AngryChanged.Subscribe([this](bool angry) {
        if (animator != nullptr) {
            animator->SetBool("angry", angry);
        }
    });
    _controllerLinks += controller->DirtyChanged.Subscribe([this](bool dirty) {
        if (animator != nullptr) {
            animator->SetBool("dirty", dirty);
        }
    });
    _controllerLinks += controller->ReleasedDog().Subscribe([this] {
        if (animator != nullptr) {
            animator->SetTrigger("releaseDog");
        }
    });
    // The direction is stored even while the farmer walks; Face goes on showing the walk and picks
    // up the stored one when it stops.
    _controllerLinks += controller->IdleLookDirectionChanged.Subscribe([this](engine::math::Vector2Int v) {
        _idleLookDirection = v;
        Face();
    });
}

void FarmerAnimator::Update() {
    Face();
}

void FarmerAnimator::Face() {
    if (movement != nullptr && movement->Moving()) {
        SetDirection(movement->Direction());
    } else {
        SetDirection(
            Vector2{static_cast<float>(_idleLookDirection.x), static_cast<float>(_idleLookDirection.y)});
    }
}
