/*
 * Checks how pointer movement becomes a joystick direction or a swipe. The joystick is first
 * driven by direct Press, Drag and Release calls, then by scripted pointer events that reach it as
 * the harness runs frames. The swipe detector is tested through its pure classification and then
 * through strokes of different duration. Positions have y growing downwards, while the joystick's
 * direction has y growing upwards.
 */
#include "engine/core/GameObject.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/input/SwipeDetector.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using engine::core::GameObject;
using engine::input::OnScreenJoystick;
using engine::input::SwipeDetector;
using engine::input::SwipeDirection;
using engine::math::Rect;
using engine::math::Vector2;
using engine::testing::Harness;

namespace {
// Directions come from a division, so they are compared with a small tolerance per component.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}
} // namespace

TEST(OnScreenJoystick, DragGivesADirectionWithYUpClampedToTheRange) {
    Harness harness;
    auto& stick = GameObject::Create("Joystick").AddComponent<OnScreenJoystick>();
    // With this off, the calls below are the stick's only input.
    stick.followsPointer = false;
    struct Case {
        Vector2 dragTo;
        Vector2 direction;
    };
    // Each press is at (100, 100) and the offset is divided by a range of 100 pixels with y
    // flipped: a drag to (130, 70) is 30 right and 30 up, giving (0.3, 0.3). A drag to (400, 100)
    // is 300 pixels away and is clamped to length 1.
    for (const Case& c : std::vector<Case>{{{130, 70}, {0.3f, 0.3f}},
                                           {{100, 150}, {0.0f, -0.5f}},
                                           {{400, 100}, {1.0f, 0.0f}},
                                           {{100, 100}, {0.0f, 0.0f}}}) {
        ASSERT_TRUE(stick.Press({100, 100}));
        stick.Drag(c.dragTo);
        ExpectNear(stick.Direction(), c.direction);
        stick.Release();
        // Release must bring the direction back to zero, or the player would keep moving after
        // letting go.
        ExpectNear(stick.Direction(), {});
    }
    stick.Press({100, 100});
    stick.Drag({400, 100});
    // The handle offset is in pixels and has the same clamp: a drag of 300 leaves the handle 100
    // from its centre.
    ExpectNear(stick.HandleOffset(), {100, 0});
    // Reset lets go of a stick that is still held, without a Release first.
    stick.Reset();
    EXPECT_FALSE(stick.Held());
    ExpectNear(stick.HandleOffset(), {});

    stick.deadZone = 0.2f;
    stick.Press({100, 100});
    // 10 pixels of 100 is 0.1, below the dead zone of 0.2, so the direction stays zero.
    stick.Drag({110, 100});
    ExpectNear(stick.Direction(), {});

    stick.Release();
    // A press outside the area is refused and leaves the stick unheld.
    stick.area = Rect(0, 0, 50, 50);
    EXPECT_FALSE(stick.Press({100, 100}));
    EXPECT_FALSE(stick.Held());
}

TEST(OnScreenJoystick, FollowsThePointerFromPressToRelease) {
    Harness harness;
    auto& stick = GameObject::Create("Joystick").AddComponent<OnScreenJoystick>();
    // Scripted input takes effect when a frame runs, so each step below is followed by one frame
    // before it is checked.
    harness.Script().PointerDown({50, 50});
    harness.RunFrames(1);
    EXPECT_TRUE(stick.Held());
    harness.Script().PointerMove({50, 0});
    harness.RunFrames(1);
    // From (50, 50) to (50, 0) is 50 pixels up, half of the range.
    ExpectNear(stick.Direction(), {0.0f, 0.5f});
    harness.Script().PointerUp({50, 0});
    harness.RunFrames(1);
    EXPECT_FALSE(stick.Held());
    ExpectNear(stick.Direction(), {});
}

TEST(SwipeDetector, ClassifiesByTheLargerComponent) {
    struct Case {
        Vector2 delta;
        std::optional<SwipeDirection> swipe;
    };
    // The last argument of Classify, 80, is the shortest stroke that counts, so 50 gives no swipe.
    // The larger component decides the direction: (100, -99) is Right by a single pixel.
    for (const Case& c : std::vector<Case>{{{0, -100}, SwipeDirection::Up},
                                           {{10, 100}, SwipeDirection::Down},
                                           {{-100, 30}, SwipeDirection::Left},
                                           {{100, -99}, SwipeDirection::Right},
                                           {{50, 0}, std::nullopt},
                                           {{0, 0}, std::nullopt}}) {
        EXPECT_EQ(SwipeDetector::Classify(c.delta, 80.0f), c.swipe) << c.delta.x << "," << c.delta.y;
    }
}

TEST(SwipeDetector, QuickStrokeSwipesAndASlowOneDoesNot) {
    Harness harness;
    auto& detector = GameObject::Create("Swipes").AddComponent<SwipeDetector>();
    std::vector<SwipeDirection> swipes;
    auto connection = detector.OnSwipe.Subscribe([&](SwipeDirection d) { swipes.push_back(d); });

    harness.Script().PointerDown({300, 100});
    // Five frames is short enough for a swipe; the stroke then moves 200 left and 10 down, so Left
    // wins.
    harness.RunFrames(5);
    harness.Script().PointerUp({100, 110});
    harness.RunFrames(1);
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Left}));

    harness.Script().PointerDown({300, 100});
    // Nearly the same stroke held for a whole second adds no swipe, which shows that time matters
    // as well as distance.
    harness.RunFor(1.0);
    harness.Script().PointerUp({100, 100});
    harness.RunFrames(1);
    EXPECT_EQ(swipes.size(), 1u);
}
