/*
 * Registers the engine's own component types with the registry it is given. Each type has a
 * settings record, whose Describe both names the keys a template may use and reads their values, a
 * function that applies the record to a new component, and a check that returns a message for
 * values it refuses. The registry runs the check when a template is validated and again before it
 * adds a component, so the apply functions work on settings that have already passed.
 */
#include "engine/scene/ComponentRegistryDefaults.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine::scene {

namespace {

struct SpriteRendererSettings {
    std::string sprite; // resource path under sprites/; empty draws nothing until code sets one
    float pixelsPerUnit = render::Sprite::kDefaultPixelsPerUnit;
    math::Vector2 pivot{0.5f, 0.5f};
    math::Color color = math::Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    // These strings are the keys templates must spell. A field added to the record but not listed
    // here stays unknown to the key check, and a template that sets it is refused.
    template <class V> void Describe(V& v) {
        v("sprite", sprite);
        v("pixelsPerUnit", pixelsPerUnit);
        v("pivot", pivot);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
        v("sortingOrder", sortingOrder);
    }
};

struct AnimatorSettings {
    std::string controller; // resource path, "animators/Bomb"
    float speed = 1.0f;

    template <class V> void Describe(V& v) {
        v("controller", controller);
        v("speed", speed);
    }
};

struct Rigidbody2DSettings {
    // Kept as text so that the check can quote an unknown name back; ReadBodyType turns it into
    // the enum.
    std::string bodyType = "Dynamic";
    bool simulated = true;
    bool fixedRotation = true;

    template <class V> void Describe(V& v) {
        v("bodyType", bodyType);
        v("simulated", simulated);
        v("fixedRotation", fixedRotation);
    }
};

// The settings both collider types share. It is not registered itself but embedded in their
// records.
struct ColliderSettings {
    bool isTrigger = false;
    math::Vector2 offset{};
    int layer = 0;

    template <class V> void Describe(V& v) {
        v("isTrigger", isTrigger);
        v("offset", offset);
        v("layer", layer);
    }
};

struct CircleCollider2DSettings {
    ColliderSettings collider;
    float radius = 0.5f;

    template <class V> void Describe(V& v) {
        // Passing the same visitor on puts the shared keys on the same level as "radius": a
        // template writes "layer" directly in the component entry, not inside a nested "collider"
        // object.
        collider.Describe(v);
        v("radius", radius);
    }
};

struct EdgeCollider2DSettings {
    ColliderSettings collider;
    std::vector<math::Vector2> points;

    template <class V> void Describe(V& v) {
        collider.Describe(v);
        v("points", points);
    }
};

// Returns a message that begins with the field's name, because the caller puts only the entry's
// place in front of it. The highest layer allowed is kLayerCount - 1, so -1 and kLayerCount are
// both refused.
std::string CheckCollider(const ColliderSettings& settings) {
    if (settings.layer < 0 || settings.layer >= physics::PhysicsSystem::kLayerCount) {
        return "layer: expected a layer from 0 to " +
               std::to_string(physics::PhysicsSystem::kLayerCount - 1) + ", got " +
               std::to_string(settings.layer);
    }
    return {};
}

// Takes the base class, so the circle and the edge set their shared part in the same way before
// their own shape.
void ApplyCollider(physics::Collider2D& collider, const ColliderSettings& settings) {
    collider.SetIsTrigger(settings.isTrigger);
    collider.SetOffset(settings.offset);
    collider.SetLayer(settings.layer);
}

// Matches the exact spelling, capitals included. On an unknown name it returns false and leaves
// `type` as it was.
bool ReadBodyType(const std::string& name, physics::BodyType2D& type) {
    if (name == "Dynamic") {
        type = physics::BodyType2D::Dynamic;
    } else if (name == "Kinematic") {
        type = physics::BodyType2D::Kinematic;
    } else if (name == "Static") {
        type = physics::BodyType2D::Static;
    } else {
        return false;
    }
    return true;
}

} // namespace

void ComponentRegistryDefaults::RegisterEngineTypes(ComponentRegistry& registry) {
    registry.RegisterWithSettings<render::SpriteRenderer, SpriteRendererSettings>(
        "SpriteRenderer",
        [](render::SpriteRenderer& renderer, const SpriteRendererSettings& settings) {
            // Without a path nothing is loaded, and pixelsPerUnit and pivot have no effect, as
            // they are used only for the load. The colour, flips and sorting order are set either
            // way.
            if (!settings.sprite.empty()) {
                renderer.sprite = render::SpriteLibrary::Shared().Load(
                    settings.sprite, settings.pixelsPerUnit, settings.pivot);
            }
            renderer.color = settings.color;
            renderer.flipX = settings.flipX;
            renderer.flipY = settings.flipY;
            renderer.sortingOrder = settings.sortingOrder;
        },
        [](const SpriteRendererSettings& settings) -> std::string {
            // The isfinite test is needed beside the comparison: NaN <= 0 is false, and infinity
            // is positive, so both would otherwise pass. This is checked even when no sprite is
            // named.
            if (!std::isfinite(settings.pixelsPerUnit) || settings.pixelsPerUnit <= 0.0f) {
                return "pixelsPerUnit: expected a positive number";
            }
            return {};
        });

    registry.RegisterWithSettings<anim::Animator, AnimatorSettings>(
        "Animator",
        [](anim::Animator& animator, const AnimatorSettings& settings) {
            animator.SetSpeed(settings.speed);
            if (!settings.controller.empty()) {
                animator.LoadController(settings.controller);
            }
        },
        [](const AnimatorSettings& settings) -> std::string {
            // An animator may be declared without a controller; the apply function then sets only
            // its speed.
            if (settings.controller.empty()) {
                return {};
            }
            // Controllers are cached, so checking here costs the instances nothing.
            try {
                // Loaded only to see whether it fails; the result is dropped. A bad controller is
                // thus reported when the template is validated rather than when the first instance
                // is made.
                anim::AnimatorController::Load(settings.controller);
            } catch (const assets::AssetError& failure) {
                // The prefix names the setting, since the inner message comes from the
                // controller's own loading. Exceptions of other kinds are not caught here and pass
                // through.
                return std::string("controller: ") + failure.what();
            }
            return {};
        });

    registry.RegisterWithSettings<physics::Rigidbody2D, Rigidbody2DSettings>(
        "Rigidbody2D",
        [](physics::Rigidbody2D& body, const Rigidbody2DSettings& settings) {
            physics::BodyType2D type{};
            // The result can be ignored, because the adder runs the check below before it calls
            // this, and an unknown name never gets this far.
            ReadBodyType(settings.bodyType, type);
            body.SetBodyType(type);
            body.SetSimulated(settings.simulated);
            body.SetFixedRotation(settings.fixedRotation);
        },
        [](const Rigidbody2DSettings& settings) -> std::string {
            physics::BodyType2D type{};
            if (!ReadBodyType(settings.bodyType, type)) {
                return "bodyType: expected one of Dynamic, Kinematic, Static, got \"" + settings.bodyType +
                       "\"";
            }
            return {};
        });

    registry.RegisterWithSettings<physics::CircleCollider2D, CircleCollider2DSettings>(
        "CircleCollider2D",
        [](physics::CircleCollider2D& circle, const CircleCollider2DSettings& settings) {
            ApplyCollider(circle, settings.collider);
            circle.SetRadius(settings.radius);
        },
        [](const CircleCollider2DSettings& settings) -> std::string {
            // Zero is accepted, unlike for pixelsPerUnit. The radius is tested before the shared
            // settings, so if both the radius and the layer are wrong, only the radius is
            // reported.
            if (!std::isfinite(settings.radius) || settings.radius < 0.0f) {
                return "radius: expected a number of 0 or more, got " + std::to_string(settings.radius);
            }
            return CheckCollider(settings.collider);
        });

    registry.RegisterWithSettings<physics::EdgeCollider2D, EdgeCollider2DSettings>(
        "EdgeCollider2D",
        [](physics::EdgeCollider2D& edge, const EdgeCollider2DSettings& settings) {
            ApplyCollider(edge, settings.collider);
            edge.SetPoints(settings.points);
        },
        [](const EdgeCollider2DSettings& settings) -> std::string {
            for (size_t i = 0; i < settings.points.size(); ++i) {
                if (!std::isfinite(settings.points[i].x) || !std::isfinite(settings.points[i].y)) {
                    // The index counts from 0, so "points[2]" means the third point in the list.
                    // The first bad point ends the check.
                    return "points[" + std::to_string(i) + "]: expected finite numbers";
                }
            }
            return CheckCollider(settings.collider);
        });
}

} // namespace engine::scene
