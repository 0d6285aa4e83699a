/*
 * Tells the component registry how to build the pig's components from template data. Two types
 * need no settings; the other two come with a plain struct of strings and a function that turns
 * those strings into loaded resources or child objects on the new component. An empty string means
 * that the resource is not set.
 */
#include "game/characters/pig/PigComponentTypes.h"

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/characters/pig/PigController.h"
#include "game/characters/pig/PigMovement.h"

#include <string>

namespace {

struct PigAnimatorSettings {
    std::string normalAnimator;     // controller resource path ("animators/Pig")
    std::string bananaSkinOverride; // same parameters, the other skin
    std::string particles;          // name of a child object; empty for none

    // Pairs each key with the field it fills; renaming a key breaks templates that still use the
    // old one.
    template <class V> void Describe(V& v) {
        v("normalAnimator", normalAnimator);
        v("bananaSkinOverride", bananaSkinOverride);
        v("particles", particles);
    }
};

struct JoystickManagerSettings {
    std::string baseSprite;
    std::string handleSprite;

    template <class V> void Describe(V& v) {
        v("baseSprite", baseSprite);
        v("handleSprite", handleSprite);
    }
};

// An empty path gives null, which PigAnimator::Init takes as "keep the present controller".
std::shared_ptr<const engine::anim::AnimatorController> LoadController(const std::string& path) {
    return path.empty() ? nullptr : engine::anim::AnimatorController::Load(path);
}

} // namespace

void PigComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    registry.RegisterPlain<PigController>("PigController");
    registry.RegisterPlain<PigMovement>("PigMovement");
    registry.RegisterWithSettings<PigAnimator, PigAnimatorSettings>(
        "PigAnimator", [](PigAnimator& animator, const PigAnimatorSettings& settings) {
            animator.normalAnimator = LoadController(settings.normalAnimator);
            animator.bananaSkinOverride = LoadController(settings.bananaSkinOverride);
            if (!settings.particles.empty()) {
                // The child is looked up by name under the animator's own object, so it has to
                // exist by the time the settings are applied.
                animator.particles = animator.GetGameObject().FindChild(settings.particles);
            }
        });
    registry.RegisterWithSettings<JoystickManager, JoystickManagerSettings>(
        "JoystickManager", [](JoystickManager& manager, const JoystickManagerSettings& settings) {
            // JoystickManager copies these sprites into its images in Awake, so a sprite set after
            // that would not show.
            auto& sprites = engine::render::SpriteLibrary::Shared();
            if (!settings.baseSprite.empty()) {
                manager.baseSprite = sprites.Load(settings.baseSprite);
            }
            if (!settings.handleSprite.empty()) {
                manager.handleSprite = sprites.Load(settings.handleSprite);
            }
        });
}
