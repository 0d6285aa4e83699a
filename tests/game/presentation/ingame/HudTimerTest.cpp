/*
 * Checks that the timer's digits blink in both colour and size when little time is left, and
 * return to their normal look once time is restored. A LevelTimer created here drives the HUD's
 * own display, while the test watches the animator state, text colour and scale of the digits.
 */
#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/level/contents/LevelConfig.h"
#include "game/level/timer/LevelTimer.h"
#include "game/level/timer/TimerFlicker.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"

#include <gtest/gtest.h>

namespace {

TEST(HudTimerTest, TheDigitsFlickerInTheLastTenthOfTheTimeAndSettleWhenTimeIsAdded) {
    HudFixture hud;
    auto& timer = engine::core::GameObject::Create("LevelTimer").AddComponent<LevelTimer>();
    LevelConfig config;
    // A tenth of these 45 s is 4.5 s. The 5.0 set first stays above that even after 0.3 s of
    // running, and the later 4.4 is already below it.
    config.timeFor1Star = 45;
    config.timeFor2Stars = 40;
    config.timeFor3Stars = 35;
    timer.Init(config, hud.ui->levelTimer.Get(), hud.ui->timerStarsController.Get());
    engine::core::GameObject& digits = hud.ui->levelTimer->GetGameObject();
    auto* animator = digits.GetComponent<engine::anim::Animator>();
    auto* text = digits.GetComponent<engine::ui::Text>();
    ASSERT_NE(animator, nullptr) << "the HUD's timer has an animator";
    ASSERT_NE(digits.GetComponent<TimerFlicker>(), nullptr);
    const engine::math::Color own = text->color;

    timer.SetTimeLeft(5.0f);
    hud.harness.RunFor(0.3);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Steady"));
    EXPECT_EQ(text->color, own);

    timer.SetTimeLeft(4.4f);
    int changes = 0;
    bool lit = false;
    for (int frame = 0; frame < 60; ++frame) {
        hud.harness.RunFrames(1);
        const bool now = !(text->color == own);
        // Counts each switch between the digits' own colour and another, so one full blink is two
        // changes.
        changes += now != lit ? 1 : 0;
        lit = now;
        if (now) {
            EXPECT_GT(digits.GetTransform().LocalScale().x, 1.0f) << "not by colour alone";
        }
    }
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Flicking"));
    EXPECT_GE(changes, 3) << "two blinks a second";

    timer.RestoreTime();
    hud.harness.RunFor(0.3);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Steady"));
    EXPECT_EQ(text->color, own);
    EXPECT_FLOAT_EQ(digits.GetTransform().LocalScale().x, 1.0f);
}

} // namespace
