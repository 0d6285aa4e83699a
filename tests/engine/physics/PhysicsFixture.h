#pragma once
// A bare engine with its physics, stepped one fixed step at a time, and a component that writes every
// trigger call it hears into a journal as "<object>.<Call>(<other object>)".

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BodyType2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace physics_test {

using Journal = std::vector<std::string>;

class TriggerProbe : public engine::core::Component {
public:
    explicit TriggerProbe(Journal& journal) : _journal(journal) {}
    std::function<void(engine::physics::Collider2D&)> onEnter;
    std::function<void(engine::physics::Collider2D&)> onExit;

    void OnTriggerEnter2D(engine::physics::Collider2D& other) override {
        Note("Enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay2D(engine::physics::Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(engine::physics::Collider2D& other) override {
        Note("Exit", other);
        if (onExit) {
            onExit(other);
        }
    }

private:
    void Note(const char* call, const engine::physics::Collider2D& other) {
        _journal.push_back(GetGameObject().Name() + "." + call + "(" + other.GetGameObject().Name() + ")");
    }
    Journal& _journal;
};

// Sets its body's velocity in every fixed step, as the game's movement does.
class Pusher : public engine::core::Component {
public:
    explicit Pusher(engine::math::Vector2 initial) : velocity(initial) {}
    engine::math::Vector2 velocity;

protected:
    void FixedUpdate() override { GetComponent<engine::physics::Rigidbody2D>()->SetVelocity(velocity); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Runs `steps` frames of exactly one fixed step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine.Tick(engine::core::FrameClock::kFixedDelta);
        }
    }

    // Steps once and hands back what the probes heard in that step.
    Journal StepCalls() {
        journal.clear();
        Step();
        return std::exchange(journal, {});
    }

    // A circle with a probe; `body` empty means a static collider.
    engine::physics::CircleCollider2D&
    Circle(const std::string& name, engine::math::Vector2 position, float radius, bool trigger,
           std::optional<engine::physics::BodyType2D> body = std::nullopt) {
        auto& object = engine::core::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        if (body) {
            object.AddComponent<engine::physics::Rigidbody2D>().SetBodyType(*body);
        }
        auto& circle = object.AddComponent<engine::physics::CircleCollider2D>();
        circle.SetRadius(radius);
        circle.SetIsTrigger(trigger);
        object.AddComponent<TriggerProbe>(journal);
        return circle;
    }

    static engine::physics::Rigidbody2D& BodyOf(engine::physics::Collider2D& collider) {
        return *collider.GetComponent<engine::physics::Rigidbody2D>();
    }
    static engine::math::Vector2 PositionOf(engine::physics::Collider2D& collider) {
        return collider.GetTransform().Position().XY();
    }

    Journal journal; // outlives the engine, whose teardown may still deliver exits
    engine::core::Engine engine;
    engine::physics::PhysicsSystem& physics = engine::physics::PhysicsSystem::Get();
};

} // namespace physics_test
