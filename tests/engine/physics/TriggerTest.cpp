/*
 * Checks which trigger calls arrive, in which order and in which step, by comparing the journal
 * the probes write with expected lists. Two colliders touch when they overlap, at least one is a
 * trigger, at least one is not static, their layers collide and they do not share a body. A new
 * contact gives an enter to both sides, each further fixed step a stay, and its end one exit,
 * whether it ends by moving apart or by something being switched off or destroyed. The last test
 * drops the journal and compares IsTouching with a plain test of every pair through random
 * changes.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using engine::core::GameObject;
using engine::core::WeakRef;
using engine::math::Vector2;
using engine::physics::BodyType2D;
using engine::physics::CircleCollider2D;
using engine::physics::Collider2D;
using engine::physics::Rigidbody2D;
using physics_test::Journal;
using physics_test::PhysicsTest;
using physics_test::Pusher;
using physics_test::TriggerProbe;

namespace {

// What one step leaves in the journal for a pair named mover and target. The mover comes first in
// each list, as it is created first in the tests that compare with these.
const Journal kNone{};
const Journal kEnter{"mover.Enter(target)", "target.Enter(mover)"};
const Journal kStay{"mover.Stay(target)", "target.Stay(mover)"};
const Journal kExit{"mover.Exit(target)", "target.Exit(mover)"};

// An empty body means a collider without a Rigidbody2D, which counts as static. `touches` is true
// when at least one side is a trigger and at least one side is not static.
struct SequenceCase {
    const char* name;
    std::optional<BodyType2D> moverBody;
    bool moverTrigger;
    std::optional<BodyType2D> targetBody;
    bool targetTrigger;
    bool touches;
};

} // namespace

// The mover is placed by its transform before each step: far, over the target twice, far twice.
TEST_F(PhysicsTest, EnterStayExitReachBothObjectsStepByStep) {
    const std::vector<SequenceCase> cases = {
        {"kinematic trigger over static solid", BodyType2D::Kinematic, true, std::nullopt, false, true},
        {"dynamic solid over static trigger", BodyType2D::Dynamic, false, std::nullopt, true, true},
        {"dynamic trigger over dynamic solid", BodyType2D::Dynamic, true, BodyType2D::Dynamic, false, true},
        {"kinematic solid over kinematic trigger", BodyType2D::Kinematic, false, BodyType2D::Kinematic, true,
         true},
        {"two triggers", BodyType2D::Kinematic, true, BodyType2D::Dynamic, true, true},
        {"static trigger moved over dynamic solid", std::nullopt, true, BodyType2D::Dynamic, false, true},
        {"static trigger moved over static solid", std::nullopt, true, std::nullopt, false, false},
        {"kinematic solid over static solid", BodyType2D::Kinematic, false, std::nullopt, false, false},
    };
    // The radii add up to 1 and the target is at 0.5. The distances are 3.5, 0.5, 0.2, 2.5 and
    // 2.5, so the mover overlaps in the second and third step, which must match the five expected
    // journals below.
    const std::vector<float> moverX = {-3.0f, 0.0f, 0.3f, 3.0f, 3.0f};
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CircleCollider2D& mover = Circle("mover", {-3.0f, 0.0f}, 0.5f, c.moverTrigger, c.moverBody);
        CircleCollider2D& target = Circle("target", {0.5f, 0.0f}, 0.5f, c.targetTrigger, c.targetBody);
        const std::vector<Journal> expected = c.touches
                                                  ? std::vector<Journal>{kNone, kEnter, kStay, kExit, kNone}
                                                  : std::vector<Journal>(5, kNone);
        for (size_t step = 0; step < moverX.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            mover.GetTransform().SetPosition(Vector2{moverX[step], 0.0f});
            EXPECT_EQ(StepCalls(), expected[step]);
        }
        EXPECT_FALSE(physics.IsTouching(mover, target));
        GameObject::Destroy(&mover.GetGameObject());
        GameObject::Destroy(&target.GetGameObject());
        // The pair had parted before it was destroyed, so no exit is owed any more.
        EXPECT_EQ(StepCalls(), kNone);
    }
}

TEST_F(PhysicsTest, StayComesOncePerFixedStepNotPerFrame) {
    Circle("mover", {0.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
    Circle("target", {0.5f, 0.0f}, 0.5f, false);
    EXPECT_EQ(StepCalls(), kEnter);

    // One frame long enough for three fixed steps gives three rounds of stays. The journal starts
    // empty here, because StepCalls hands back its contents and leaves nothing behind.
    engine.Tick(3 * engine::core::FrameClock::kFixedDelta);
    EXPECT_EQ(journal, (Journal{"mover.Stay(target)", "target.Stay(mover)", "mover.Stay(target)",
                                "target.Stay(mover)", "mover.Stay(target)", "target.Stay(mover)"}));
    journal.clear();
    engine.Tick(0.0); // a frame without a fixed step
    EXPECT_EQ(journal, kNone);
}

// The child's collider belongs to the body on its parent. The child hears each call first, then
// the object with the body, while the wall hears one call that names the child, whose collider it
// is.
TEST_F(PhysicsTest, ColliderOnChildReportsToChildAndToBodyObject) {
    auto& body = GameObject::Create("body");
    body.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
    body.AddComponent<TriggerProbe>(journal);
    auto& child = GameObject::Create("child", &body);
    child.GetTransform().SetLocalPosition(Vector2{2.0f, 0.0f});
    child.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    child.AddComponent<TriggerProbe>(journal);
    Circle("wall", {2.5f, 0.0f}, 0.5f, false);

    EXPECT_EQ(StepCalls(), (Journal{"child.Enter(wall)", "body.Enter(wall)", "wall.Enter(child)"}));
    // The child goes along to x = -3, far from the wall at 2.5.
    body.GetTransform().SetPosition(Vector2{-5.0f, 0.0f}); // the child moves with its body
    EXPECT_EQ(StepCalls(), (Journal{"child.Exit(wall)", "body.Exit(wall)", "wall.Exit(child)"}));
}

namespace {

// One way to end a contact: `end` is applied to the mover, `restore` takes it back where that is
// possible, and `exits` is what the probes then hear.
struct EndCase {
    const char* name;
    std::function<void(CircleCollider2D&)> end;
    std::function<void(CircleCollider2D&)> restore; // empty: nothing comes back
    Journal exits;
};

std::vector<EndCase> EndCases() {
    return {
        {"collider disabled", [](CircleCollider2D& c) { c.SetEnabled(false); },
         [](CircleCollider2D& c) { c.SetEnabled(true); }, kExit},
        {"object deactivated", [](CircleCollider2D& c) { c.GetGameObject().SetActive(false); },
         [](CircleCollider2D& c) { c.GetGameObject().SetActive(true); }, kExit},
        {"trigger turned solid", [](CircleCollider2D& c) { c.SetIsTrigger(false); },
         [](CircleCollider2D& c) { c.SetIsTrigger(true); }, kExit},
        {"body not simulated",
         [](CircleCollider2D& c) { c.GetComponent<Rigidbody2D>()->SetSimulated(false); },
         [](CircleCollider2D& c) { c.GetComponent<Rigidbody2D>()->SetSimulated(true); }, kExit},
        {"collider destroyed", [](CircleCollider2D& c) { GameObject::Destroy(&c); }, nullptr, kExit},
        {"object destroyed", [](CircleCollider2D& c) { GameObject::Destroy(&c.GetGameObject()); }, nullptr,
         Journal{"target.Exit(mover)"}},
    };
}

} // namespace

// The mover is a kinematic trigger resting on a static solid target the whole time.
TEST_F(PhysicsTest, SwitchingAColliderOffBetweenStepsEndsItsContactsOnce) {
    for (const EndCase& c : EndCases()) {
        SCOPED_TRACE(c.name);
        CircleCollider2D& mover = Circle("mover", {0.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
        CircleCollider2D& target = Circle("target", {0.5f, 0.0f}, 0.5f, false);
        const WeakRef<GameObject> moverObject = &mover.GetGameObject(); // the collider may be gone
        ASSERT_EQ(StepCalls(), kEnter);

        c.end(mover);
        // The exit comes with the first step after the change, and the second step stays silent,
        // so it is not sent twice.
        EXPECT_EQ(StepCalls(), c.exits);
        EXPECT_EQ(StepCalls(), kNone);
        if (c.restore) {
            // Switching back on counts as a new contact: nothing touches until a step has run,
            // then an enter comes first and a stay after it.
            EXPECT_FALSE(physics.IsTouching(mover, target));
            c.restore(mover);
            EXPECT_EQ(StepCalls(), kEnter);
            EXPECT_EQ(StepCalls(), kStay);
        }
        GameObject::Destroy(moverObject.Get());
        GameObject::Destroy(&target.GetGameObject());
        // The step sees this pair off before the next case builds objects with the same names.
        Step();
        journal.clear();
    }
}

// The exit trigger and the key both switch themselves off from their own contact handler.
TEST_F(PhysicsTest, SwitchingAColliderOffInsideAHandlerEndsTheContactInTheSameStep) {
    for (const EndCase& c : EndCases()) {
        SCOPED_TRACE(c.name);
        CircleCollider2D& mover = Circle("mover", {0.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
        CircleCollider2D& target = Circle("target", {0.5f, 0.0f}, 0.5f, false);
        // Taken before the step, because the handler may destroy the mover during it.
        const WeakRef<GameObject> moverObject = &mover.GetGameObject();
        bool ended = false;
        // The handler sits on the target because the target is told second: both enters are in the
        // journal by the time the mover is switched off. It refers to locals of this loop round,
        // so the target has to be gone before the round ends.
        target.GetComponent<TriggerProbe>()->onEnter = [&](Collider2D&) {
            // Makes sure the ending is applied once, even if another enter should follow.
            if (!ended) {
                ended = true;
                c.end(mover);
            }
        };
        Journal expected = kEnter;
        // The mover's own probe hears its exit unless it is destroyed.
        expected.insert(expected.end(), c.exits.begin(), c.exits.end());
        EXPECT_EQ(StepCalls(), expected);
        EXPECT_EQ(StepCalls(), kNone);
        GameObject::Destroy(moverObject.Get());
        GameObject::Destroy(&target.GetGameObject());
        Step();
        journal.clear();
    }
}

// An enemy's teeth are switched off while it is dirty; they must not go on believing the pig is there.
TEST_F(PhysicsTest, SwitchedOffComponentsHearEnterAndExitButNotStay) {
    CircleCollider2D& mover = Circle("mover", {-3.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
    Circle("target", {0.5f, 0.0f}, 0.5f, false);
    TriggerProbe& probe = *mover.GetComponent<TriggerProbe>();
    // Only the probe is switched off; the mover's collider stays on and goes on making contacts.
    probe.SetEnabled(false);

    mover.GetTransform().SetPosition(Vector2{0.0f, 0.0f});
    EXPECT_EQ(StepCalls(), kEnter);
    // The disabled probe has heard the enter but is left out of the stays; the target's probe is
    // not affected.
    EXPECT_EQ(StepCalls(), (Journal{"target.Stay(mover)"}));
    probe.SetEnabled(true);
    EXPECT_EQ(StepCalls(), kStay);
    probe.SetEnabled(false);
    mover.GetTransform().SetPosition(Vector2{3.0f, 0.0f});
    // The exit reaches the disabled probe again, so the enters and exits it has counted stay in
    // balance.
    EXPECT_EQ(StepCalls(), kExit);

    // Switched off on an object that is switched off too: the exit owed still comes.
    mover.GetTransform().SetPosition(Vector2{0.0f, 0.0f});
    EXPECT_EQ(StepCalls(), kEnter);
    mover.GetGameObject().SetActive(false);
    EXPECT_EQ(StepCalls(), kExit);
}

// The bomb: planted as a trigger under the pig, it turns solid once the pig has walked off.
TEST_F(PhysicsTest, TriggerTurnedSolidOnExitBlocksTheBodyThatLeft) {
    CircleCollider2D& pig = Circle("pig", {0.0f, 0.0f}, 0.4f, false, BodyType2D::Dynamic);
    CircleCollider2D& bomb = Circle("bomb", {0.0f, 0.0f}, 0.5f, true);
    // The bomb turns solid on the exit and not before: a solid bomb around a pig still standing on
    // it would push it out. The check for the pig keeps anything else that leaves from arming it.
    bomb.GetComponent<TriggerProbe>()->onExit = [&](Collider2D& other) {
        if (&other == &pig) {
            bomb.SetIsTrigger(false);
        }
    };
    auto& push = pig.GetGameObject().AddComponent<physics_test::Pusher>(Vector2{5.0f, 0.0f});
    EXPECT_EQ(StepCalls(), (Journal{"pig.Enter(bomb)", "bomb.Enter(pig)"}));

    Step(30); // 3 units to the right: well off the bomb
    EXPECT_FALSE(bomb.IsTrigger());
    EXPECT_GT(PositionOf(pig).x, 2.0f);

    // Sixty steps back at 0.1 each would carry the pig right past the bomb if nothing stopped it.
    push.velocity = {-5.0f, 0.0f};
    // The walk off the bomb has left stays and exits in the journal.
    journal.clear();
    Step(60);
    EXPECT_EQ(journal, kNone); // a solid bomb is touched, not entered
    // The solid bomb holds the pig at the sum of the radii, 0.4 + 0.5 = 0.9.
    EXPECT_NEAR(PositionOf(pig).x, 0.9f, 0.02f);
    EXPECT_NEAR(PositionOf(pig).y, 0.0f, 0.02f);
}

// Two solids that overlap give no trigger calls. Turning one of them into a trigger starts the
// contact from nothing, with an enter, though neither has moved.
TEST_F(PhysicsTest, SolidTurnedTriggerUnderABodyIsEnteredNextStep) {
    Circle("mover", {0.0f, 0.0f}, 0.5f, false, BodyType2D::Kinematic);
    CircleCollider2D& target = Circle("target", {0.5f, 0.0f}, 0.5f, false);
    EXPECT_EQ(StepCalls(), kNone);
    target.SetIsTrigger(true);
    EXPECT_EQ(StepCalls(), kEnter);
    EXPECT_EQ(StepCalls(), kStay);
}

TEST_F(PhysicsTest, RadiusAndOffsetChangesTakeEffectAtTheNextStep) {
    Circle("mover", {0.0f, 0.0f}, 0.5f, false, BodyType2D::Kinematic);
    CircleCollider2D& target = Circle("target", {3.0f, 0.0f}, 0.5f, true);
    EXPECT_EQ(StepCalls(), kNone);

    // The centres are 3 apart and the radii now add up to 3.5, so the target reaches the mover
    // without moving.
    target.SetRadius(3.0f);
    EXPECT_EQ(StepCalls(), kEnter);
    target.SetRadius(1.0f); // 3 apart, 1.5 of radii
    EXPECT_EQ(StepCalls(), kExit);

    {
        engine::core::LogCapture log;
        // A negative radius is refused with one error, and the last good radius of 1 stays in
        // force.
        target.SetRadius(-1.0f);
        EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1u);
    }
    EXPECT_EQ(target.Radius(), 1.0f);

    // The exit trigger is moved by its offset, its object stays.
    target.SetOffset({-2.5f, 0.0f});
    EXPECT_EQ(StepCalls(), kEnter);
    target.SetOffset({0.0f, 0.0f});
    EXPECT_EQ(StepCalls(), kExit);
}

// The mover was told of the enter, so it is owed an exit, and it gets it in the same step. The
// target's name can still be read at that point, since the probe writes it into the journal.
TEST_F(PhysicsTest, HandlerThatDestroysTheOtherObjectGetsOneExit) {
    CircleCollider2D& mover = Circle("mover", {0.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
    Circle("target", {0.5f, 0.0f}, 0.5f, false);
    mover.GetComponent<TriggerProbe>()->onEnter = [](Collider2D& other) {
        GameObject::Destroy(&other.GetGameObject());
    };
    // The target's own probe is destroyed before its turn comes.
    EXPECT_EQ(StepCalls(), (Journal{"mover.Enter(target)", "mover.Exit(target)"}));
    EXPECT_EQ(StepCalls(), kNone);
}

TEST_F(PhysicsTest, LayersThatDoNotCollideNeitherTouchNorBlock) {
    physics.SetLayerCollision(0, 3, false);
    // The setting was made for 0 and 3 and holds for 3 and 0 as well; layer 3 still collides with
    // itself.
    EXPECT_FALSE(physics.LayersCollide(3, 0));
    EXPECT_TRUE(physics.LayersCollide(3, 3));
    CircleCollider2D& mover = Circle("mover", {0.0f, 0.0f}, 0.5f, true, BodyType2D::Kinematic);
    mover.SetLayer(3);
    Circle("target", {0.5f, 0.0f}, 0.5f, false);
    EXPECT_EQ(StepCalls(), kNone);

    // The two overlap all along, so allowing the layers again is enough for an enter at the next
    // step.
    physics.SetLayerCollision(0, 3, true);
    EXPECT_EQ(StepCalls(), kEnter);

    engine::core::LogCapture log;
    // Layers 32 and -1 are both refused, with one error each, and the mover keeps the layer it
    // had.
    mover.SetLayer(32);
    physics.SetLayerCollision(-1, 0, false);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 2u);
    EXPECT_EQ(mover.Layer(), 3);
}

namespace {

// Whether two colliders should be touching now, tested pair by pair from their state and positions; empty
// when their circles are too close to touching to tell.
std::optional<bool> ShouldTouch(const CircleCollider2D& a, const CircleCollider2D& b) {
    // Three answers: empty for a collider that takes no part, true for one that stands still,
    // false for one whose body can move. No body and a static body count the same.
    auto state = [](const CircleCollider2D& c) -> std::optional<bool> { // empty: out; else whether static
        const Rigidbody2D* body = c.AttachedRigidbody();
        if (!c.IsActiveAndEnabled() || (body != nullptr && !body->IsSimulating())) {
            return std::nullopt;
        }
        return body == nullptr || body->BodyType() == BodyType2D::Static;
    };
    const std::optional<bool> aStatic = state(a);
    const std::optional<bool> bStatic = state(b);
    // The last condition is for colliders on one body. The farmer and his reach are 0.6 apart with
    // radii of 0.35 and 0.3, so they overlap all the time and must still not touch.
    if (!aStatic || !bStatic || (!a.IsTrigger() && !b.IsTrigger()) || (*aStatic && *bStatic) ||
        (a.AttachedRigidbody() != nullptr && a.AttachedRigidbody() == b.AttachedRigidbody())) {
        return false;
    }
    // The space between the two rims, negative when they overlap: a dog of 0.3 and a stone of 0.4
    // at a distance of 0.6 give -0.1.
    const float gap = (a.GetTransform().Position().XY() - b.GetTransform().Position().XY()).Magnitude() -
                      a.Radius() - b.Radius();
    if (std::abs(gap) < 1e-3f) {
        return std::nullopt;
    }
    return gap < 0.0f;
}

} // namespace

// Dogs roam a field of stones while everything around them changes between steps: stones switched off,
// hidden, moved, destroyed, made anew or turned into triggers, dogs teleported, frozen or made static or
// dynamic, a trigger carried on a child of a moving body. After every step the touching pairs are the
// ones a test of every pair gives.
TEST_F(PhysicsTest, TouchingPairsAreThoseEveryPairTestedAloneGivesThroughRandomChanges) {
    // A fixed seed makes a failure repeatable. The distributions are left to the standard library,
    // so another library may play a different sequence.
    std::mt19937 random(22);
    auto uniform = [&](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    // Both ends of the distribution are included, hence count - 1; `count` must not be zero.
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    auto spot = [&] { return Vector2{uniform(-0.5f, 8.5f), uniform(-0.5f, 5.5f)}; };

    // Weak references, because stones are destroyed on the way. The change that destroys one fills
    // its slot again at once, so no slot is empty when it is used.
    std::vector<WeakRef<CircleCollider2D>> stones;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 5; ++y) {
            stones.emplace_back(
                &Circle("stone", {static_cast<float>(x), static_cast<float>(y)}, 0.4f, false));
        }
    }
    std::vector<CircleCollider2D*> dogs;
    for (int i = 0; i < 3; ++i) {
        dogs.push_back(&Circle("dog", spot(), 0.3f, true, BodyType2D::Kinematic));
        dogs.back()->GetGameObject().AddComponent<Pusher>(
            Vector2{uniform(-4.0f, 4.0f), uniform(-4.0f, 4.0f)});
    }
    // Creep along a row and a column of stones, so that every enter and exit comes at the edge.
    CircleCollider2D& acrossRow = Circle("creeper", {-1.0f, 0.0f}, 0.3f, true, BodyType2D::Kinematic);
    acrossRow.GetGameObject().AddComponent<Pusher>(Vector2{0.3f, 0.0f});
    CircleCollider2D& upColumn = Circle("creeper", {7.0f, -1.0f}, 0.3f, true, BodyType2D::Dynamic);
    upColumn.GetGameObject().AddComponent<Pusher>(Vector2{0.0f, 0.3f});
    CircleCollider2D& pig = Circle("pig", {3.5f, 2.5f}, 0.3f, false, BodyType2D::Dynamic);
    pig.GetGameObject().AddComponent<Pusher>(Vector2{2.0f, 1.0f});
    CircleCollider2D& exit = Circle("exit", {0.5f, 0.5f}, 0.45f, true);
    auto& farmer = GameObject::Create("farmer");
    farmer.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
    farmer.AddComponent<CircleCollider2D>().SetRadius(0.35f);
    // The reach has a collider but no body of its own, so it moves with the farmer and belongs to
    // his body.
    auto& reach = GameObject::Create("reach", &farmer);
    reach.GetTransform().SetLocalPosition(Vector2{0.6f, 0.0f});
    auto& reachCircle = reach.AddComponent<CircleCollider2D>();
    reachCircle.SetRadius(0.3f);
    reachCircle.SetIsTrigger(true);

    const std::vector<std::function<void()>> changes = {
        [&] {
            CircleCollider2D& stone = *stones[pick(stones.size())];
            stone.SetEnabled(!stone.Enabled());
        },
        [&] {
            GameObject& stone = stones[pick(stones.size())]->GetGameObject();
            stone.SetActive(!stone.ActiveSelf());
        },
        [&] { stones[pick(stones.size())]->GetTransform().SetPosition(spot()); },
        [&] {
            const size_t at = pick(stones.size());
            GameObject::Destroy(&stones[at]->GetGameObject());
            // The old stone goes and the new one comes between the same two steps, so the physics
            // has to take in both at once.
            stones[at] = &Circle("stone", spot(), 0.4f, false);
        },
        [&] {
            CircleCollider2D& stone = *stones[pick(stones.size())];
            stone.SetIsTrigger(!stone.IsTrigger());
        },
        [&] { dogs[pick(dogs.size())]->GetTransform().SetPosition(spot()); },
        [&] {
            Rigidbody2D& body = BodyOf(*dogs[pick(dogs.size())]);
            // Goes round from kinematic to static to dynamic and back to kinematic, so each of the
            // three changes of type gets its turn.
            body.SetBodyType(body.BodyType() == BodyType2D::Kinematic ? BodyType2D::Static
                             : body.BodyType() == BodyType2D::Static  ? BodyType2D::Dynamic
                                                                      : BodyType2D::Kinematic);
        },
        [&] {
            Rigidbody2D& body = BodyOf(*dogs[pick(dogs.size())]);
            body.SetSimulated(!body.Simulated());
        },
        [&] { farmer.GetTransform().SetPosition(spot()); },
        [&] { exit.GetTransform().SetPosition(spot()); },
    };

    int touching = 0;
    for (int step = 0; step < 800; ++step) {
        // About one step in three brings a change; the steps between let the contacts settle and
        // the dogs roam.
        if (pick(3) == 0) {
            changes[pick(changes.size())]();
        }
        for (CircleCollider2D* dog : dogs) { // back into the field
            Pusher& pusher = *dog->GetComponent<Pusher>();
            const Vector2 at = PositionOf(*dog);
            // Turns a dog round only while it is still heading outwards. One that has just been
            // turned may be outside for some steps more, and without the second condition it would
            // be flipped back and forth there.
            if ((at.x < -1.0f && pusher.velocity.x < 0.0f) || (at.x > 9.0f && pusher.velocity.x > 0.0f)) {
                pusher.velocity.x = -pusher.velocity.x;
            }
            if ((at.y < -1.0f && pusher.velocity.y < 0.0f) || (at.y > 6.0f && pusher.velocity.y > 0.0f)) {
                pusher.velocity.y = -pusher.velocity.y;
            }
        }
        Step();
        // The calls are not compared in this test; clearing keeps them from piling up over 800
        // steps.
        journal.clear();

        // Collected anew after every step, because a slot among the stones may hold a different
        // collider than before.
        std::vector<const CircleCollider2D*> all = {
            &pig, &exit, &reachCircle, &acrossRow, &upColumn, farmer.GetComponent<CircleCollider2D>()};
        all.insert(all.end(), dogs.begin(), dogs.end());
        for (const WeakRef<CircleCollider2D>& stone : stones) {
            all.push_back(stone.Get());
        }
        for (size_t i = 0; i < all.size(); ++i) {
            // Starting at i + 1 takes each pair once and no collider with itself: 49 colliders
            // make 1176 pairs a step.
            for (size_t j = i + 1; j < all.size(); ++j) {
                const std::optional<bool> expected = ShouldTouch(*all[i], *all[j]);
                // Asks whether there is an answer at all, not whether it is false; pairs too close
                // to call are passed over.
                if (!expected) {
                    continue;
                }
                touching += *expected ? 1 : 0;
                ASSERT_EQ(physics.IsTouching(*all[i], *all[j]), *expected)
                    << "step " << step << ": " << all[i]->GetGameObject().Name() << " and "
                    << all[j]->GetGameObject().Name();
            }
        }
    }
    // The sum runs over all steps, so this asks for more than one touching pair a step on average.
    // Without it, a field where nothing meets would pass.
    EXPECT_GT(touching, 800); // the field is busy enough to mean something
}
