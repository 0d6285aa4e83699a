/*
 * Checks how bodies move and how the world answers overlap queries, one fixed step of 0.02 seconds
 * at a time. A test builds circles and walls, gives a body its velocity directly or through a
 * Pusher that sets it again in every step, steps the engine and compares positions with worked-out
 * numbers. Changes to transforms and colliders are made between steps: queries must see them at
 * once, and motion by the next step. Tests that use one scene after another destroy its objects
 * and step before building the next, so that no leftovers get in the way.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using engine::core::GameObject;
using engine::math::Vector2;
using engine::math::Vector3;
using engine::physics::BodyType2D;
using engine::physics::CircleCollider2D;
using engine::physics::Collider2D;
using engine::physics::EdgeCollider2D;
using engine::physics::Rigidbody2D;
using physics_test::Journal;
using physics_test::PhysicsTest;
using physics_test::Pusher;

namespace {

// The level wall: a closed polyline given in world coordinates on an object that is not at the origin,
// shifted back by the object's position.
EdgeCollider2D& Wall(const std::vector<Vector2>& worldPoints, Vector2 objectPosition) {
    auto& object = GameObject::Create("wall");
    object.GetTransform().SetPosition(objectPosition);
    auto& edge = object.AddComponent<EdgeCollider2D>();
    edge.SetPoints(worldPoints);
    edge.SetOffset(-objectPosition);
    return edge;
}

// A box of 10 by 10 whose last point repeats the first, which closes the line.
const std::vector<Vector2> kBox = {{0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 0.0f}, {0.0f, 0.0f}};

} // namespace

TEST_F(PhysicsTest, BodyPushedAtAPolylineWallCannotCrossIt) {
    Wall(kBox, {4.0f, 7.0f});
    // Up to 20 units a step, far more than the body's own size.
    const std::vector<Vector2> velocities = {{5.0f, 0.0f},      {0.0f, -5.0f},    {200.0f, 0.0f},
                                             {-150.0f, 150.0f}, {1000.0f, 37.0f}, {3.0f, -800.0f}};
    for (Vector2 velocity : velocities) {
        SCOPED_TRACE(::testing::Message() << "velocity " << velocity.x << ", " << velocity.y);
        CircleCollider2D& body = Circle("body", {5.0f, 5.0f}, 0.5f, false, BodyType2D::Dynamic);
        body.GetGameObject().AddComponent<Pusher>(velocity);
        for (int step = 0; step < 150; ++step) {
            Step();
            const Vector2 at = PositionOf(body);
            // The centre may come as near as the radius of 0.5 to a wall; the remaining 0.01 is
            // leeway for the solver. This is checked after every step, so crossing and coming back
            // would fail too.
            ASSERT_GE(at.x, 0.49f) << "step " << step;
            ASSERT_LE(at.x, 9.51f) << "step " << step;
            ASSERT_GE(at.y, 0.49f) << "step " << step;
            ASSERT_LE(at.y, 9.51f) << "step " << step;
        }
        // It did get to the wall it was pushed at, rather than sticking where it started.
        const Vector2 at = PositionOf(body);
        // The smallest gap between the circle's rim and any of the four sides; a body pushed into
        // a corner is near two of them.
        const float toWall = std::min({at.x - 0.5f, 9.5f - at.x, at.y - 0.5f, 9.5f - at.y});
        EXPECT_LT(toWall, 0.02f);
        // The step carries out the removal, so the next body does not start on top of this one.
        GameObject::Destroy(&body.GetGameObject());
        Step();
    }
}

// The opened exit: a one-tile pocket cut into the right edge at the exit row.
TEST_F(PhysicsTest, OpenedPocketLetsABodyInOnlyAsFarAsItsEnd) {
    Wall({{0.0f, 0.0f},
          {0.0f, 10.0f},
          {10.0f, 10.0f},
          {10.0f, 6.0f},
          {12.0f, 6.0f},
          {12.0f, 4.0f},
          {10.0f, 4.0f},
          {10.0f, 0.0f},
          {0.0f, 0.0f}},
         {1.0f, 1.0f});
    // The pocket is 2 high and the body 1 wide, so it fits in at y = 5. Its end is at x = 12,
    // which stops the centre at 12 - 0.5 = 11.5.
    CircleCollider2D& body = Circle("body", {5.0f, 5.0f}, 0.5f, false, BodyType2D::Dynamic);
    body.GetGameObject().AddComponent<Pusher>(Vector2{50.0f, 0.0f});
    Step(100);
    EXPECT_NEAR(PositionOf(body).x, 11.5f, 0.02f);
    EXPECT_NEAR(PositionOf(body).y, 5.0f, 0.02f);
}

// A kinematic body is not held by the wall at x = 10: one second at (3, -1) takes it from (9, 5)
// to (12, 4).
TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityThroughSolidShapes) {
    Wall(kBox, {0.0f, 0.0f});
    CircleCollider2D& body = Circle("body", {9.0f, 5.0f}, 0.5f, false, BodyType2D::Kinematic);
    body.GetGameObject().GetTransform().SetPosition(Vector3{9.0f, 5.0f, -2.0f});
    BodyOf(body).SetVelocity({3.0f, -1.0f});
    Step(50); // one second
    EXPECT_NEAR(PositionOf(body).x, 12.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(body).y, 4.0f, 1e-3f);
    EXPECT_EQ(body.GetTransform().Position().z, -2.0f); // depth is the game's, not the body's
    EXPECT_EQ(BodyOf(body).Velocity(), (Vector2{3.0f, -1.0f}));
    EXPECT_EQ(BodyOf(body).Position(), PositionOf(body));
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    CircleCollider2D& body = Circle("body", {0.0f, 0.0f}, 0.5f, false, BodyType2D::Kinematic);
    BodyOf(body).SetVelocity({1.0f, 0.0f});
    Step(10);
    // Ten steps have brought the body to x = 0.2. The new position replaces that, and the next
    // step adds 1 * 0.02, which gives -3.98.
    body.GetTransform().SetPosition(Vector2{-4.0f, 2.0f});
    Step();
    EXPECT_NEAR(PositionOf(body).x, -3.98f, 1e-4f);
    EXPECT_NEAR(PositionOf(body).y, 2.0f, 1e-4f);

    // A parent that moves takes a body on its child along.
    auto& parent = GameObject::Create("parent");
    // Taking a parent at the origin leaves the body at -3.98 in the world; moving that parent by
    // 10 puts it at 6.02.
    body.GetGameObject().SetParent(&parent);
    BodyOf(body).SetVelocity({0.0f, 0.0f});
    parent.GetTransform().SetPosition(Vector2{10.0f, 0.0f});
    Step();
    EXPECT_NEAR(BodyOf(body).Position().x, 6.02f, 1e-4f);
}

// While it is not simulated, the body neither moves nor shows up in queries. The time is not made
// up later: only the ten steps after switching back on count, 2 * 0.02 * 10 = 0.4.
TEST_F(PhysicsTest, UnsimulatedBodyStaysPutAndKeepsItsVelocityForLater) {
    CircleCollider2D& body = Circle("body", {0.0f, 0.0f}, 0.5f, false, BodyType2D::Dynamic);
    Rigidbody2D& rigidbody = BodyOf(body);
    rigidbody.SetVelocity({2.0f, 0.0f});
    rigidbody.SetSimulated(false);
    EXPECT_FALSE(rigidbody.IsSimulating());
    Step(10);
    EXPECT_EQ(PositionOf(body), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(physics.OverlapPoint({0.0f, 0.0f}).empty());

    rigidbody.SetSimulated(true);
    Step(10);
    EXPECT_NEAR(PositionOf(body).x, 0.4f, 1e-4f);
    EXPECT_EQ(physics.OverlapPoint({0.4f, 0.0f}), (std::vector<Collider2D*>{&body}));
}

TEST_F(PhysicsTest, SolidRadiusGrownAtRunTimePushesTheBodyOut) {
    Circle("stone", {0.0f, 0.0f}, 0.5f, false);
    CircleCollider2D& pig = Circle("pig", {-3.0f, 0.0f}, 0.5f, false, BodyType2D::Dynamic);
    auto& push = pig.GetGameObject().AddComponent<Pusher>(Vector2{5.0f, 0.0f});
    Step(60);
    // The radii of 0.5 and 0.5 hold the centres 1 apart; without the stone the pig would have
    // covered 6 units in these 60 steps.
    EXPECT_NEAR(PositionOf(pig).x, -1.0f, 0.02f);

    CircleCollider2D& stone = *physics.OverlapPoint({0.0f, 0.0f}).front()->GetComponent<CircleCollider2D>();
    stone.SetRadius(1.5f);
    // The pusher now sets a velocity of zero in every step, so it is the solver's push out of the
    // overlap that moves the pig, to 1.5 + 0.5 = 2 from the stone.
    push.velocity = {0.0f, 0.0f};
    Step(60);
    EXPECT_NEAR(PositionOf(pig).x, -2.0f, 0.05f);
}

TEST_F(PhysicsTest, OverlapQueriesFindTakingPartCollidersInCreationOrder) {
    CircleCollider2D& a = Circle("a", {0.0f, 0.0f}, 1.0f, false);
    CircleCollider2D& b = Circle("b", {1.5f, 0.0f}, 1.0f, true, BodyType2D::Kinematic);
    b.SetLayer(3);
    EdgeCollider2D& wall = Wall({{-5.0f, -2.0f}, {5.0f, -2.0f}}, {0.0f, 0.0f});

    using Found = std::vector<Collider2D*>;
    // The point is 0.75 from both centres, inside both radii of 1. The second argument is a mask
    // with one bit for each layer, so 1u << 3 leaves only b.
    EXPECT_EQ(physics.OverlapPoint({0.75f, 0.0f}), (Found{&a, &b}));
    EXPECT_EQ(physics.OverlapPoint({0.75f, 0.0f}, 1u << 3), (Found{&b}));
    EXPECT_EQ(physics.OverlapPoint({8.0f, 8.0f}), Found{});
    // The distance to the centre of a is 1.5, less than 1 + 0.6, and the wall is 0.5 away; b is
    // about 2.12 away and stays out. With a radius of 0.4 both a and the wall are just missed.
    EXPECT_EQ(physics.OverlapCircle({0.0f, -1.5f}, 0.6f), (Found{&a, &wall}));
    EXPECT_EQ(physics.OverlapCircle({0.0f, -1.5f}, 0.4f), Found{});
    EXPECT_EQ(physics.OverlapCircle({3.0f, 0.0f}, 0.6f), (Found{&b}));

    // Changes count at once, without waiting for a step.
    a.SetEnabled(false);
    b.GetTransform().SetPosition(Vector2{-20.0f, 0.0f});
    EXPECT_EQ(physics.OverlapPoint({0.75f, 0.0f}), Found{});
    EXPECT_EQ(physics.OverlapPoint({-20.0f, 0.0f}), (Found{&b}));

    engine::core::LogCapture log;
    // A negative radius and a position that is not a number each find nothing and log one error.
    EXPECT_TRUE(physics.OverlapCircle({0.0f, 0.0f}, -1.0f).empty());
    EXPECT_TRUE(physics.OverlapPoint({std::nanf(""), 0.0f}).empty());
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 2u);
}

TEST_F(PhysicsTest, EdgeColliderRefusesNonFinitePointsAndKeepsItsOldOnes) {
    EdgeCollider2D& wall = Wall({{-5.0f, 0.0f}, {5.0f, 0.0f}}, {0.0f, 0.0f});
    engine::core::LogCapture log;
    // One bad point refuses the whole list, the finite point included. The spot (4, 0) lies on the
    // old line from -5 to 5, so the shape in the world is still the old one too.
    wall.SetPoints({{0.0f, 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f}});
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1u);
    EXPECT_EQ(wall.Points().size(), 2u);
    EXPECT_EQ(physics.OverlapCircle({4.0f, 0.0f}, 0.01f), (std::vector<Collider2D*>{&wall}));
}

TEST_F(PhysicsTest, MovePositionGetsThereInOneStepUnlessAWallIsInTheWay) {
    Wall(kBox, {0.0f, 0.0f});
    CircleCollider2D& kinematic = Circle("kinematic", {2.0f, 2.0f}, 0.5f, false, BodyType2D::Kinematic);
    BodyOf(kinematic).SetVelocity({1.0f, 0.0f});
    // The move replaces the velocity for this one step instead of adding to it: x ends at 3, not
    // at 3.02.
    BodyOf(kinematic).MovePosition({3.0f, 3.0f});
    Step();
    EXPECT_NEAR(PositionOf(kinematic).x, 3.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(kinematic).y, 3.0f, 1e-4f);
    EXPECT_EQ(BodyOf(kinematic).Velocity(), (Vector2{1.0f, 0.0f})); // its own velocity is back

    CircleCollider2D& dynamic = Circle("dynamic", {9.0f, 5.0f}, 0.5f, false, BodyType2D::Dynamic);
    // The way to x = 11 leads through the wall at x = 10, so the dynamic body is held at 9.5.
    BodyOf(dynamic).MovePosition({11.0f, 5.0f});
    Step();
    EXPECT_NEAR(PositionOf(dynamic).x, 9.5f, 0.02f);

    // A static body has nothing to step; it is placed at once.
    CircleCollider2D& fixed = Circle("fixed", {5.0f, 5.0f}, 0.5f, false, BodyType2D::Static);
    BodyOf(fixed).MovePosition({6.0f, 7.0f});
    EXPECT_EQ(PositionOf(fixed), (Vector2{6.0f, 7.0f}));
}

TEST_F(PhysicsTest, BodyOnALayerThatIgnoresTheWallPassesThroughIt) {
    physics.SetLayerCollision(0, 5, false);
    Wall(kBox, {0.0f, 0.0f});
    CircleCollider2D& ghost = Circle("ghost", {9.0f, 5.0f}, 0.5f, false, BodyType2D::Dynamic);
    ghost.SetLayer(5);
    ghost.GetGameObject().AddComponent<Pusher>(Vector2{5.0f, 0.0f});
    Step(20);
    // Twenty steps of 0.1 lead from 9 to 11, past the wall at 10, with no contact to slow the body
    // down.
    EXPECT_NEAR(PositionOf(ghost).x, 11.0f, 1e-3f);
    EXPECT_EQ(journal, Journal{}); // and a solid wall is no trigger either
}

// The stones of a level sit still for a whole level, so the physics stops looking at them; whatever
// moves, reshapes or removes one, or anything above it, must still reach the world by the next step.
TEST_F(PhysicsTest, StillStaticCollidersFollowEveryChangeToThemOrAboveThem) {
    // Each change starts from a post at (3, 0), made of its holder's (1, 0) and its own local (2,
    // 0). Turning the holder by 90 degrees makes the local part (0, 2) and gives (1, 2); scaling
    // it by 3 gives 1 + 6 = 7 and a radius of 1.5.
    struct Case {
        const char* name;
        std::function<void(GameObject& post, GameObject& holder, GameObject& base)> change;
        Vector2 at; // where the post now is; it was at (3, 0)
        float radius;
    };
    const Case cases[] = {
        {"its base moves",
         [](GameObject&, GameObject&, GameObject& base) {
             base.GetTransform().SetPosition(Vector2{0.0f, 4.0f});
         },
         {3.0f, 4.0f},
         0.5f},
        {"its holder turns",
         [](GameObject&, GameObject& holder, GameObject&) { holder.GetTransform().SetRotation(90.0f); },
         {1.0f, 2.0f},
         0.5f},
        {"its holder grows",
         [](GameObject&, GameObject& holder, GameObject&) {
             holder.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f});
         },
         {7.0f, 0.0f},
         1.5f},
        {"it moves to another holder, keeping its local place",
         [](GameObject& post, GameObject&, GameObject&) {
             auto& other = GameObject::Create("other");
             other.GetTransform().SetPosition(Vector2{-10.0f, 0.0f});
             post.SetParent(&other, false);
         },
         {-8.0f, 0.0f},
         0.5f},
        {"it is moved while switched off",
         [](GameObject& post, GameObject&, GameObject&) {
             post.SetActive(false);
             post.GetTransform().SetLocalPosition({2.0f, 5.0f, 0.0f});
             post.SetActive(true);
         },
         {3.0f, 5.0f},
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& base = GameObject::Create("base");
        auto& holder = GameObject::Create("holder", &base);
        holder.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        auto& post = GameObject::Create("post", &holder);
        post.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
        auto& circle = post.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.5f);
        // Several steps pass first, so that the post has been lying still when the change comes.
        Step(5);
        ASSERT_EQ(physics.OverlapPoint({3.0f, 0.0f}), std::vector<Collider2D*>{&circle});
        c.change(post, holder, base);
        Step();
        // Asks near the rim, so the size is checked along with the place: the grown circle must
        // cover x = 7 + 1.35 = 8.35, which a radius of 0.5 would not reach.
        EXPECT_EQ(physics.OverlapPoint(c.at + Vector2{c.radius * 0.9f, 0.0f}),
                  std::vector<Collider2D*>{&circle});
        EXPECT_EQ(physics.OverlapPoint({3.0f, 0.0f}), std::vector<Collider2D*>{});
        // The next case expects nothing but its own post at (3, 0), so this one is removed first.
        GameObject::Destroy(&base);
        Step();
    }

    // Destroyed in this frame, a stone no longer blocks the body pushed at it in this frame's step.
    CircleCollider2D& stone = Circle("stone", {2.0f, 0.0f}, 0.5f, false);
    CircleCollider2D& body = Circle("body", {0.0f, 0.0f}, 0.5f, false, BodyType2D::Dynamic);
    body.GetGameObject().AddComponent<Pusher>(Vector2{50.0f, 0.0f});
    Step(5);
    EXPECT_NEAR(PositionOf(body).x, 1.0f, 0.02f);
    GameObject::Destroy(&stone.GetGameObject());
    Step();
    // The body covers 1 unit a step and was held at x = 1; one step on free ground takes it past
    // 1.5.
    EXPECT_GT(PositionOf(body).x, 1.5f);
}
