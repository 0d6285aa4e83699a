/*
 * Checks a value computed from a base and a list of shared modifiers, here combined by
 * multiplication. A parameter listens to its modifiers, so changing a modifier's value updates the
 * parameter without adding it again. Each addition is a separate application, and the listening
 * must end with the last removal or with the parameter itself.
 */
#include "game/characters/movement/ModifiedParameter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::shared_ptr<Modifier<float>> Make(float value) {
    return std::make_shared<Modifier<float>>(value);
}

ModifiedParameter<float> Speed(float base) {
    return ModifiedParameter<float>(base, [](float a, float b) { return a * b; });
}

} // namespace

TEST(ModifiedParameter, ModifiersMultiplyInOrderAndCountPerApplication) {
    auto speed = Speed(2.0f);
    const auto boost = Make(1.5f);
    EXPECT_FLOAT_EQ(speed, 2.0f);
    speed += boost;
    EXPECT_FLOAT_EQ(speed, 3.0f);
    speed += boost;
    EXPECT_FLOAT_EQ(speed, 4.5f);
    speed -= boost;
    EXPECT_FLOAT_EQ(speed, 3.0f);
    speed -= boost;
    speed -= boost; // not applied any more: nothing changes
    EXPECT_FLOAT_EQ(speed, 2.0f);

    speed += boost;
    // The applied modifier survives a new base: 4 * 1.5 = 6, while BaseValue stays at the bare 4.
    speed.SetBaseValue(4.0f);
    EXPECT_FLOAT_EQ(speed, 6.0f);
    EXPECT_FLOAT_EQ(speed.BaseValue(), 4.0f);
}

TEST(ModifiedParameter, AZeroModifierStopsAndOneRestoresAtOnce) {
    auto speed = Speed(3.0f);
    const auto hasGoal = Make(0.0f);
    speed += hasGoal;
    EXPECT_FLOAT_EQ(speed, 0.0f);
    hasGoal->SetValue(1.0f);
    EXPECT_FLOAT_EQ(speed, 3.0f);
    // Applied twice, a change reaches both applications.
    speed += hasGoal;
    // Two applications give 3 * 2 * 2 = 12.
    hasGoal->SetValue(2.0f);
    EXPECT_FLOAT_EQ(speed, 12.0f);
    // Once taken off, its changes no longer reach the parameter.
    speed -= hasGoal;
    speed -= hasGoal;
    hasGoal->SetValue(5.0f);
    EXPECT_FLOAT_EQ(speed, 3.0f);
}

TEST(ModifiedParameter, TheSameValueAgainRaisesNothingAndDoesNotRecompute) {
    int combined = 0;
    ModifiedParameter<float> speed(1.0f, [&](float a, float b) {
        ++combined;
        return a * b;
    });
    const auto modifier = Make(2.0f);
    int changes = 0;
    modifier->OnChange.Subscribe([&](float) { ++changes; });
    speed += modifier;
    // Cleared after the modifier is added, so that only work caused by SetValue is counted.
    combined = 0;
    modifier->SetValue(2.0f);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combined, 0);
    modifier->SetValue(3.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combined, 1);
}

TEST(ModifiedParameter, AModifierOutlivingItsParameterCallsNobody) {
    const auto shared = Make(2.0f);
    {
        auto speed = Speed(1.0f);
        speed += shared;
        EXPECT_EQ(shared->OnChange.Count(), 1u);
    }
    EXPECT_EQ(shared->OnChange.Count(), 0u);
    // A subscription left behind would call into the destroyed parameter here.
    shared->SetValue(4.0f);
}
