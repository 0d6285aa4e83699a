/*
 * Checks how an orthographic camera maps world units to pixels and back, which sizes it accepts
 * and which camera counts as the main one. The CameraTest cases share the fixture's engine,
 * headless frame and camera, and change that camera directly without drawing. The last test builds
 * an engine with no render system, so the camera has to fall back on its default frame size.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <limits>

using namespace render_test;
using engine::core::LogCapture;
using engine::core::LogLevel;

namespace {

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, WorldToScreenAndBackFollowThePositionAndSize) {
    struct Case {
        Vector3 eye;
        float size;
        Vector3 world;
        Vector2 screen;
    } cases[] = {
        {{0, 0, -10}, 5, {0, 0, 0}, {100, 50}},    // centre of the frame
        {{0, 0, -10}, 5, {1, 0, 0}, {110, 50}},    // 10 pixels a unit
        {{0, 0, -10}, 5, {0, 1, 0}, {100, 40}},    // world y up is screen y down
        {{0, 0, -10}, 5, {-10, 5, 0}, {0, 0}},     // top-left corner
        {{0, 0, -10}, 5, {10, -5, 0}, {200, 100}}, // bottom-right corner
        {{2, 1, -10}, 5, {2, 1, 7}, {100, 50}},    // z of either plays no part
        {{2, 1, -10}, 5, {-8, -4, 0}, {0, 100}},
        {{0, 0, -10}, 2.5f, {1, 1, 0}, {120, 30}}, // half the size, twice the pixels a unit
        {{-3, 0, -10}, 10, {-3, 10, 0}, {100, 0}},
    };
    // Position and size are both set on each pass because the one camera keeps its state between
    // cases.
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition(c.eye);
        camera->SetOrthographicSize(c.size);
        const Vector2 screen = camera->WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-4f) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-4f) << c.world.x << "," << c.world.y;
        // Starts from the expected pixel, not the computed one, so an error in WorldToScreen
        // cannot cancel out here.
        const Vector2 back = camera->ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST_F(CameraTest, ViewFollowsTheFrameAspect) {
    EXPECT_EQ(camera->PixelWidth(), kWidth);
    EXPECT_EQ(camera->PixelHeight(), kHeight);
    // The size is half the view's height: 2 * 5 = 10 units high, and 10 * 200 / 100 = 20 wide. x
    // and y are the lower-left corner.
    const auto view = camera->WorldRect();
    EXPECT_FLOAT_EQ(view.x, -10.0f);
    EXPECT_FLOAT_EQ(view.y, -5.0f);
    EXPECT_FLOAT_EQ(view.width, 20.0f);
    EXPECT_FLOAT_EQ(view.height, 10.0f);
}

TEST_F(CameraTest, SizesThatAreNotPositiveAreRefused) {
    for (float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A fresh capture for each value, so the count of one belongs to that value alone.
        LogCapture log;
        camera->SetOrthographicSize(bad);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), camera);
    auto& second = GameObject::Create("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    camera->SetEnabled(true);
    // Enabled again, but on an inactive object, so the second camera still wins.
    camera->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraWithoutRendererTest, AssumesALandscapePhoneFrame) {
    Engine engine;
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    EXPECT_EQ(camera.PixelWidth(), Camera::kDefaultPixelWidth);
    EXPECT_EQ(camera.PixelHeight(), Camera::kDefaultPixelHeight);
    // Half the view's width for size 5 on 16:9, as a follow camera computes its limits.
    EXPECT_NEAR(camera.OrthographicSize() * camera.Aspect(), 8.89f, 0.01f);
}

} // namespace
