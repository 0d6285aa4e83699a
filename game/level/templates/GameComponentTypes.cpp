/*
 * Tells a component registry which names in templates stand for which of the game's components,
 * and how their settings are read. Simple types are registered plainly or through their own
 * Describe. Two others go through settings structs, whose values a function then turns into what
 * the component holds, such as loaded sprites or a pointer to an animator. EnsureRegistered does
 * all this once for the shared registry and has to run before a template that uses these names is
 * loaded.
 */
#include "game/level/templates/GameComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/audio/AudioComponentTypes.h"
#include "game/characters/bombs/BombComponentTypes.h"
#include "game/characters/enemies/EnemyComponentTypes.h"
#include "game/characters/farmer/FarmerComponentTypes.h"
#include "game/characters/pig/PigComponentTypes.h"
#include "game/level/contents/BackgroundAnimator.h"
#include "game/level/contents/Bush.h"
#include "game/level/contents/Key.h"
#include "game/level/contents/Level.h"
#include "game/level/contents/SpawnManager.h"
#include "game/level/contents/SpriteRandomizer.h"
#include "game/level/contents/Trap.h"
#include "game/level/grid/GridManager.h"
#include "game/level/grid/GroundTiles.h"
#include "game/level/grid/PositionInGridController.h"
#include "game/level/tutorial/TutorialLevel.h"

#include <cmath>

namespace {

// The template's form of the randomizer: sprites by name, where the component holds loaded ones.
// One pixelsPerUnit applies to the whole list.
struct SpriteRandomizerSettings {
    struct Choice {
        std::string sprite;
        // An entry that leaves out its weight counts as 1.
        float weight = 1.0f;
        template <class V> void Describe(V& v) {
            v("sprite", sprite);
            v("weight", weight);
        }
    };
    std::vector<Choice> sprites;
    float pixelsPerUnit = engine::render::Sprite::kDefaultPixelsPerUnit;

    template <class V> void Describe(V& v) {
        v("sprites", sprites);
        v("pixelsPerUnit", pixelsPerUnit);
    }
};

// A template can only name the gate, so the pointer to its animator is looked up when the settings
// are applied.
struct BackgroundAnimatorSettings {
    std::string gateAnimator; // name of the child object whose animator draws the gate

    template <class V> void Describe(V& v) { v("gateAnimator", gateAnimator); }
};

// Searches depth first and returns the first match, or null. At each level the object's own
// FindChild is asked before any branch is entered, so a near match wins over a deeper one in an
// earlier branch.
engine::core::GameObject* FindDescendant(engine::core::GameObject& object, const std::string& name) {
    if (engine::core::GameObject* child = object.FindChild(name)) {
        return child;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::core::GameObject* found = FindDescendant(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void GameComponentTypes::Register(engine::scene::ComponentRegistry& registry) {
    // Components whose settings all come from code (Init) take none in a template.
    registry.RegisterPlain<Level>("Level");
    registry.RegisterPlain<TutorialLevel>("TutorialLevel");
    registry.RegisterPlain<GridManager>("GridManager");
    registry.RegisterPlain<SpawnManager>("SpawnManager");
    registry.RegisterPlain<PositionInGridController>("PositionInGridController");
    registry.RegisterPlain<Key>("Key");
    registry.RegisterPlain<Trap>("Trap");
    // These types list their own settings in a Describe method, as GroundTiles does with its three
    // colours, so a new setting has to be added there to be readable from a template.
    registry.RegisterDescribed<Obstacle>("Obstacle");
    registry.RegisterDescribed<Bush>("Bush");
    registry.RegisterDescribed<GroundTiles>("GroundTiles");
    // Characters and audio add their types to the same registry through their own Register
    // functions.
    PigComponentTypes::Register(registry);
    BombComponentTypes::Register(registry);
    EnemyComponentTypes::Register(registry);
    FarmerComponentTypes::Register(registry);
    AudioComponentTypes::Register(registry);

    registry.RegisterWithSettings<SpriteRandomizer, SpriteRandomizerSettings>(
        "SpriteRandomizer",
        [](SpriteRandomizer& randomizer, const SpriteRandomizerSettings& settings) {
            for (const auto& choice : settings.sprites) {
                // Entries are appended in template order, each sprite loaded through the shared
                // library as it is added.
                randomizer.sprites.push_back(SpriteWeight{
                    engine::render::SpriteLibrary::Shared().Load(choice.sprite, settings.pixelsPerUnit),
                    choice.weight});
            }
        },
        [](const SpriteRandomizerSettings& settings) -> std::string {
            // Reports the first bad entry by its index: a weight of -1 on the second sprite gives
            // a message starting with "sprites[1].weight". A weight of 0 is accepted.
            for (size_t i = 0; i < settings.sprites.size(); ++i) {
                // NaN is not less than 0, so the finite check is what catches it.
                if (!std::isfinite(settings.sprites[i].weight) || settings.sprites[i].weight < 0.0f) {
                    return "sprites[" + std::to_string(i) + "].weight: expected a number of 0 or more";
                }
            }
            // Zero is refused here, unlike for a weight.
            if (!std::isfinite(settings.pixelsPerUnit) || settings.pixelsPerUnit <= 0.0f) {
                return "pixelsPerUnit: expected a positive number";
            }
            return {};
        });

    registry.RegisterWithSettings<BackgroundAnimator, BackgroundAnimatorSettings>(
        "BackgroundAnimator", [](BackgroundAnimator& animator, const BackgroundAnimatorSettings& settings) {
            // A background may have no gate: without a name the pointer is left alone and nothing
            // is logged.
            if (settings.gateAnimator.empty()) {
                return;
            }
            // The search runs at this moment, so the background's children must already exist.
            engine::core::GameObject* gate = FindDescendant(animator.GetGameObject(), settings.gateAnimator);
            // A missing child and a child without an Animator both end as null and share the
            // warning below.
            animator.gateAnimator = gate != nullptr ? gate->GetComponent<engine::anim::Animator>() : nullptr;
            if (animator.gateAnimator == nullptr) {
                engine::core::Log::Warning("Background \"" + animator.GetGameObject().Name() +
                                           "\" has no gate animator on a child named \"" +
                                           settings.gateAnimator + "\".");
            }
        });
}

void GameComponentTypes::EnsureRegistered() {
    // The initialiser of a local static runs once, even if several threads arrive together. If
    // Register throws, the next call tries again.
    static const bool registered = [] {
        Register(engine::scene::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}
