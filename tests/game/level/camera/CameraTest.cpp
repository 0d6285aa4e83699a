/*
 * Checks the arithmetic of the level camera: the limits, target and easing of the follow
 * component, and the strength and length of a shake. The follow tests share a scene with walls and
 * a pig that can be placed at will, while the shake tests use a bare object. Both advance by
 * harness frames, so expected values are worked out from frame counts and seconds.
 */
#include "engine/render/Camera.h"

#include "engine/testing/Harness.h"
#include "game/level/camera/CameraFollow.h"
#include "game/level/camera/CameraShake.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::math::Vector3;

// A 16:9 camera of size 5 over a level 40 units wide and 20 high, following a stand-in pig.
struct FollowScene {
    // The harness is a member and so already exists when this body creates objects. The camera
    // size and the walls are set before Init, which works out the follow limits from them.
    FollowScene() {
        auto& object = engine::core::GameObject::Create("Camera");
        object.AddComponent<engine::render::Camera>().SetOrthographicSize(5.0f);
        follow = &object.AddComponent<CameraFollow>();
        pig = &engine::core::GameObject::Create("Pig");
        follow->player = pig;
        follow->leftWall = follow->lowWall = Vector3(0, 0, 0);
        follow->rightWall = follow->highWall = Vector3(40, 20, 0);
        follow->Init();
    }
    engine::testing::Harness harness;
    CameraFollow* follow = nullptr;
    engine::core::GameObject* pig = nullptr;
};

TEST(CameraFollowTest, LimitsKeepTheViewInsideTheBorders) {
    FollowScene scene;
    // Half the view is 5 high and 5 * 16 / 9 = 8.8889 wide. The camera centre must stay that far
    // from each wall: x from 8.8889 to 40 - 8.8889 = 31.1111, y from 5 to 15.
    EXPECT_NEAR(scene.follow->horzExtent, 5.0f * 16.0f / 9.0f, 1e-4);
    EXPECT_NEAR(scene.follow->XMin(), 8.8889f, 1e-3);
    EXPECT_NEAR(scene.follow->XMax(), 31.1111f, 1e-3);
    EXPECT_FLOAT_EQ(scene.follow->YMin(), 5.0f);
    EXPECT_FLOAT_EQ(scene.follow->YMax(), 15.0f);
    const Vector3 start = scene.follow->GetInitialPosition(Vector3(0, 0, 0), 7.0f);
    EXPECT_NEAR(start.x, 8.8889f, 1e-3);
    EXPECT_EQ(start.y, 7.0f);
    EXPECT_EQ(start.z, -10.0f);

    struct Case {
        Vector3 pig;
        float x, y;
    };
    // One pig beyond the low corner, one beyond the high corner, and one inside whose position is
    // the target unchanged.
    for (const Case c :
         {Case{{-3, 2}, 8.8889f, 5.0f}, Case{{50, 30}, 31.1111f, 15.0f}, Case{{20, 10}, 20.0f, 10.0f}}) {
        const Vector3 target = scene.follow->Target(c.pig);
        EXPECT_NEAR(target.x, c.x, 1e-3);
        EXPECT_NEAR(target.y, c.y, 1e-3);
    }
}

TEST(CameraFollowTest, ClosesAFixedShareOfTheGapEachFrame) {
    FollowScene scene;
    auto& camera = scene.follow->GetTransform();
    camera.SetPosition({20, 10, -10});
    scene.pig->GetTransform().SetPosition({-5, 10, 0});
    scene.harness.RunFrames(1);
    // The pig at -5 is beyond the limit, so the target is XMin and the gap 11.1111. One frame
    // closes 5 percent of it, to 19.4444. After 200 frames 0.95^200 of the gap is left, about
    // 0.0004: within the tolerance, yet still above the limit.
    const float gap = 20.0f - scene.follow->XMin();
    EXPECT_NEAR(camera.Position().x, 20.0f - gap * 0.05f, 1e-3);
    scene.harness.RunFrames(199);
    EXPECT_GT(camera.Position().x, scene.follow->XMin()) << "approaches, never overshoots";
    EXPECT_NEAR(camera.Position().x, scene.follow->XMin(), 1e-3);
}

TEST(CameraFollowTest, NarrowBordersTakeTheUpperLimit) {
    FollowScene scene;
    // A level 10 wide is narrower than the view, so the limits cross: XMin is 8.8889 and XMax
    // 1.1111. The upper limit must be applied last, and std::clamp will not do, being undefined
    // when low exceeds high.
    scene.follow->rightWall = Vector3(10, 0, 0);
    scene.follow->Init();
    EXPECT_FLOAT_EQ(scene.follow->Target({5, 10}).x, scene.follow->XMax());
}

TEST(CameraShakeTest, ShakesAroundTheRestAndReturnsExactly) {
    engine::testing::Harness harness;
    auto& object = engine::core::GameObject::Create("Camera");
    object.GetTransform().SetLocalPosition({3, 4, -10});
    auto& shake = object.AddComponent<CameraShake>();
    shake.Shake();
    ASSERT_TRUE(shake.IsShaking());
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.25f);
    bool moved = false;
    // The offset is bounded as a radius, not per axis, and depth must not change. The moved flag
    // is needed because a camera that never shook would pass those checks too.
    for (int frame = 0; frame < 10; ++frame) {
        const Vector3 p = object.GetTransform().LocalPosition();
        EXPECT_LE(std::hypot(p.x - 3, p.y - 4), 0.25f + 1e-4);
        EXPECT_EQ(p.z, -10.0f);
        moved = moved || p.x != 3 || p.y != 4;
        harness.RunFrames(1);
    }
    EXPECT_TRUE(moved);
    harness.RunFor(0.4);
    EXPECT_FALSE(shake.IsShaking());
    // Compared without tolerance: the rest position itself has to be put back, with no remainder
    // of the shake.
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(3, 4, -10));
}

TEST(CameraShakeTest, RequestsDuringAShakeStrengthenItUpToTheCapButDoNotLengthenIt) {
    engine::testing::Harness harness;
    auto& shake = engine::core::GameObject::Create("Camera").AddComponent<CameraShake>();
    shake.Shake(CameraShake::ShakePower::Low, CameraShake::ShakeDuration::Short);
    // Lets some of the short shake pass, so that a request which restarted the timer would show in
    // the time left.
    harness.RunFrames(6);
    const float left = shake.ShakeTimeLeft();
    shake.Shake(CameraShake::ShakePower::Low, CameraShake::ShakeDuration::Long);
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.5f);
    EXPECT_FLOAT_EQ(shake.ShakeTimeLeft(), left);
    // Each low request adds 0.25: two make 0.5, and the third would make 0.75 but stops at the cap
    // of 0.7.
    shake.Shake(CameraShake::ShakePower::Low);
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.7f);
    shake.Shake(CameraShake::ShakePower::High);
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.7f);
    harness.RunFor(0.3);
    EXPECT_FALSE(shake.IsShaking());

    shake.Shake(CameraShake::ShakePower::Medium, CameraShake::ShakeDuration::Long);
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.5f) << "a new shake starts from its own amount";
    EXPECT_NEAR(shake.ShakeTimeLeft(), 1.0f, 0.02f) << "a long one lasts a second";
    harness.RunFor(0.9);
    EXPECT_TRUE(shake.IsShaking());
    harness.RunFor(0.2);
    EXPECT_FALSE(shake.IsShaking());
}

} // namespace
