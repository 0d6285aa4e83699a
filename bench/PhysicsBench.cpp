// Cost of one physics step with a level's worth of characters: circles that keep crossing a walled box,
// some of them triggers, so the step pays for solid contacts, walls and trigger bookkeeping alike.

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using engine::math::Vector2;

constexpr float kBoxSize = 20.0f;
constexpr float kSpeed = 4.0f;

struct Walker {
    engine::physics::Rigidbody2D* body;
    Vector2 goal;
};

// Arg 0: moving bodies; arg 1: how many of them are triggers.
void FixedStepOfMovingCircles(benchmark::State& state) {
    engine::core::Engine engine;
    auto& physics = engine::physics::PhysicsSystem::Get();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> inside(1.0f, kBoxSize - 1.0f);

    auto& wall = engine::core::GameObject::Create("wall").AddComponent<engine::physics::EdgeCollider2D>();
    wall.SetPoints({{0.0f, 0.0f}, {0.0f, kBoxSize}, {kBoxSize, kBoxSize}, {kBoxSize, 0.0f}, {0.0f, 0.0f}});

    const auto count = static_cast<int>(state.range(0));
    const auto triggers = static_cast<int>(state.range(1));
    std::vector<Walker> walkers;
    for (int i = 0; i < count; ++i) {
        auto& object = engine::core::GameObject::Create("walker");
        object.GetTransform().SetPosition(Vector2{inside(random), inside(random)});
        auto& body = object.AddComponent<engine::physics::Rigidbody2D>();
        auto& circle = object.AddComponent<engine::physics::CircleCollider2D>();
        circle.SetRadius(0.4f);
        circle.SetIsTrigger(i < triggers);
        walkers.push_back({&body, {inside(random), inside(random)}});
    }
    const double step = engine::core::FrameClock::kFixedDelta;
    physics.FixedStep(step);

    for (auto _ : state) {
        // As the game's movement does: a new velocity for every body in every step.
        for (Walker& walker : walkers) {
            Vector2 toGoal = walker.goal - walker.body->Position();
            if (toGoal.SqrMagnitude() < 1.0f) {
                walker.goal = {inside(random), inside(random)};
                toGoal = walker.goal - walker.body->Position();
            }
            walker.body->SetVelocity(toGoal.Normalized() * kSpeed);
        }
        physics.FixedStep(step);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FixedStepOfMovingCircles)->Args({50, 0})->Args({50, 10})->Args({200, 40});

} // namespace
