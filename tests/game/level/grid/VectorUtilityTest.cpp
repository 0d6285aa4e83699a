/*
 * Pins down the conversions between move directions and grid steps, the order in which neighbours
 * are listed, and the rotation and rounding helpers. The functions are called directly with fixed
 * inputs, without an engine or a level.
 */
#include "game/level/grid/VectorUtility.h"

#include <gtest/gtest.h>

using engine::math::Vector2;
using engine::math::Vector2Int;

TEST(VectorUtility, DirectionsAndStepsMatchBothWays) {
    const struct {
        MoveDirection direction;
        Vector2Int step;
    } cases[] = {{MoveDirection::Left, {-1, 0}},
                 {MoveDirection::Up, {0, 1}},
                 {MoveDirection::Right, {1, 0}},
                 {MoveDirection::Down, {0, -1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(VectorUtility::ToVector2Int(c.direction), c.step);
        EXPECT_EQ(VectorUtility::ToMoveDirection(c.step), c.direction);
    }
    EXPECT_EQ(VectorUtility::ToVector2Int(MoveDirection::None), Vector2Int(0, 0));
    // A value that matches no enumerator must give the zero step, just as None does.
    EXPECT_EQ(VectorUtility::ToVector2Int(static_cast<MoveDirection>(17)), Vector2Int(0, 0));
    EXPECT_EQ(static_cast<int>(MoveDirection::None), 4);
}

// Length is ignored and only the axis and sign count: (0, 7) is Up like (0, 1), while (-2, 3) has
// two non-zero parts and gives None. The integer and float overloads must agree.
TEST(VectorUtility, OnlyAxisVectorsHaveADirection) {
    const struct {
        Vector2Int v;
        MoveDirection expected;
    } cases[] = {{{0, 0}, MoveDirection::None},  {{1, 1}, MoveDirection::None},
                 {{-2, 3}, MoveDirection::None}, {{0, -3}, MoveDirection::Down},
                 {{0, 7}, MoveDirection::Up},    {{5, 0}, MoveDirection::Right},
                 {{-4, 0}, MoveDirection::Left}};
    for (const auto& c : cases) {
        EXPECT_EQ(VectorUtility::ToMoveDirection(c.v), c.expected) << c.v.x << ", " << c.v.y;
        EXPECT_EQ(
            VectorUtility::ToMoveDirection(Vector2{static_cast<float>(c.v.x), static_cast<float>(c.v.y)}),
            c.expected);
    }
}

TEST(VectorUtility, NeighbourOrderIsUpDownLeftRight) {
    // Stops the test before indexing an array of the wrong size.
    ASSERT_EQ(VectorUtility::Directions.size(), 4u);
    EXPECT_EQ(VectorUtility::Directions[0], Vector2Int(0, 1));
    EXPECT_EQ(VectorUtility::Directions[1], Vector2Int(0, -1));
    EXPECT_EQ(VectorUtility::Directions[2], Vector2Int(-1, 0));
    EXPECT_EQ(VectorUtility::Directions[3], Vector2Int(1, 0));
}

TEST(VectorUtility, RotationsSnapAndAbs) {
    // With y pointing up, a clockwise quarter turn takes up to right.
    EXPECT_EQ(VectorUtility::RotatedClockwise(Vector2Int{0, 1}), Vector2Int(1, 0));
    EXPECT_EQ(VectorUtility::RotatedCounterClockwise(Vector2Int{0, 1}), Vector2Int(-1, 0));
    // Positive angles are in degrees and turn counter-clockwise, the opposite sense to
    // RotatedClockwise. The result is compared with a tolerance because the sine and cosine are
    // rounded.
    const Vector2 turned = VectorUtility::Rotate({1.0f, 0.0f}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    // Halves go to the even integer.
    EXPECT_EQ(VectorUtility::Snap({0.5f, 1.5f}), Vector2Int(0, 2));
    // Rounding halves away from zero would give (-1, 3) here.
    EXPECT_EQ(VectorUtility::Snap({-0.5f, 2.5f}), Vector2Int(0, 2));
    // Other values go to the nearest integer, so -1.6 becomes -2 where truncation would give -1.
    EXPECT_EQ(VectorUtility::Snap({-1.6f, 0.49f}), Vector2Int(-2, 0));
    EXPECT_EQ(VectorUtility::Abs(Vector2Int{-3, 2}), Vector2Int(3, 2));
}
