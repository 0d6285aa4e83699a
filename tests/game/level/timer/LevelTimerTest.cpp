/*
 * Drives the level timer by hand, step by step, and checks the time left, the events, the shown
 * text and the star icons. The fixture wires a timer to a display and stars and records its
 * events; each test then calls Init, usually sets the time left, and steps. No frames are run, so
 * time moves only through Step. The last tests cover time formatting and the scaling of time spans
 * on their own.
 */
#include "game/level/timer/LevelTimer.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "game/level/timer/TimeSpanExtension.h"
#include "game/level/timer/TimerStarsController.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/localisation/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

// A timer with a display that can flicker and three star icons, its events written down.
class LevelTimerTest : public ::testing::Test {
protected:
    // The engine member is constructed before SetUp runs, so objects can be created here.
    void SetUp() override {
        auto& root = engine::core::GameObject::Create("Manager");
        timer = &root.AddComponent<LevelTimer>();
        auto& display = engine::core::GameObject::Create("Timer");
        ui = &display.AddComponent<TimerUI>();
        animator = &display.AddComponent<engine::anim::Animator>();
        // The smallest controller that holds the flicking parameter, so that tests can read back
        // the bool the display sets.
        animator->SetController(engine::anim::AnimatorController::Parse(
            nlohmann::json::parse(R"({"parameters": [{"name": "flicking", "type": "bool", "default": false}],
                                      "defaultState": "Idle", "states": [{"name": "Idle", "length": 0}]})"),
            "test"));
        stars = &engine::core::GameObject::Create("Stars").AddComponent<TimerStarsController>();
        // Subscribed before any Init, so the percentage reported by Init itself is recorded too.
        timer->TimePercentLeftChanged.Subscribe([this](float p) { percents.push_back(p); });
        timer->Expired.Subscribe([this] { ++expired; });
    }

    // The time for one star is the longest and serves as the whole time; two and three stars must
    // be earned within shorter times.
    void Init(float t1 = 45, float t2 = 40, float t3 = 35) {
        config.timeFor1Star = t1;
        config.timeFor2Stars = t2;
        config.timeFor3Stars = t3;
        timer->Init(config, ui, stars);
    }
    void Steps(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            timer->Step(dt);
        }
    }

    engine::core::Engine engine;
    LevelTimes config;
    LevelTimer* timer = nullptr;
    TimerUI* ui = nullptr;
    engine::anim::Animator* animator = nullptr;
    TimerStarsController* stars = nullptr;
    std::vector<float> percents;
    int expired = 0;
};

TEST_F(LevelTimerTest, StepsDoNothingBeforeTheFirstInit) {
    // Resume alone must not start a timer that has no time set, or it would expire at once.
    timer->Resume();
    Steps(10);
    EXPECT_TRUE(percents.empty());
    EXPECT_EQ(timer->TimeLeft(), 0.0f);
    EXPECT_EQ(expired, 0);
}

TEST_F(LevelTimerTest, InitShowsTheWholeTimeAndFillsTheStars) {
    // Spoils the icon first, so that a full star afterwards proves Init has reset it.
    stars->SetStar3Fill(0.2f);
    Init();
    ASSERT_EQ(percents.size(), 1u);
    EXPECT_FLOAT_EQ(percents[0], 1.0f);
    EXPECT_EQ(ui->ShownText(), "00:45");
    EXPECT_EQ(stars->Star3Fill(), 1.0f);
    EXPECT_TRUE(timer->IsRunning());
    Steps(50); // one second
    EXPECT_NEAR(timer->TimeLeft(), 44.0f, 1e-3);
    EXPECT_NEAR(timer->TimePassed(), 1.0f, 1e-3);
    EXPECT_EQ(ui->ShownText(), "00:44");
}

TEST_F(LevelTimerTest, TheDisplayFlickersInTheLastTenthOfTheTime) {
    Init();
    // The first step leaves 4.50 s, exactly a tenth of 45, and the comparison is strict; the
    // second leaves 4.48 s and turns the flicker on.
    timer->SetTimeLeft(4.52f);
    Steps(1);
    EXPECT_FALSE(animator->GetBool("flicking")) << "4.50 s left is not below a tenth of 45 s";
    Steps(1);
    EXPECT_TRUE(animator->GetBool("flicking"));
    // Restoring adds 14.985 s, which lifts the time back above the limit; the flicker goes off
    // with the next step.
    timer->RestoreTime();
    Steps(1);
    EXPECT_FALSE(animator->GetBool("flicking"));
}

TEST_F(LevelTimerTest, RestoringAddsAShareOfTheWholeTimeUpToIt) {
    struct Case {
        float left;
        float expected;
    };
    // The share is 0.333 * 45 = 14.985 s. From 10 s that gives 24.985 s, while from 40 s the sum
    // of 54.985 s is cut back to 45.
    for (const Case c : {Case{0.0f, 14.985f}, Case{40.0f, 45.0f}, Case{10.0f, 24.985f}}) {
        Init();
        timer->SetTimeLeft(c.left);
        // Drops the percentages reported so far, so that what is found afterwards comes from
        // RestoreTime.
        percents.clear();
        timer->RestoreTime();
        EXPECT_NEAR(timer->TimeLeft(), c.expected, 1e-4) << "from " << c.left;
        EXPECT_FALSE(percents.empty());
        EXPECT_LE(timer->TimeLeft(), 45.0f);
    }
}

TEST_F(LevelTimerTest, ExpiresOnceAtExactlyZeroAndAgainOnlyAfterARestore) {
    Init();
    timer->SetTimeLeft(0.01f);
    // The step of 0.02 s is longer than the 0.01 s left; the time must stop at zero instead of
    // going to -0.01.
    Steps(1);
    EXPECT_EQ(timer->TimeLeft(), 0.0f);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(ui->ShownText(), "00:00");
    Steps(100);
    EXPECT_EQ(expired, 1);

    timer->RestoreTime();
    // Expiry stopped the timer, so it is set running again after the time is restored.
    timer->Resume();
    Steps(750); // 15 s covers the 14.985 s restored
    EXPECT_EQ(expired, 2);
    EXPECT_EQ(timer->TimeLeft(), 0.0f);
}

TEST_F(LevelTimerTest, StarIconsDrainWithTheThresholds) {
    struct Case {
        float left;
        bool limited;
        float star1, star2, star3;
    };
    // Defaults 45/40/35: star 3 drains over the first 35 s, star 2 over the next 5, star 1 over the last 5.
    const Case cases[] = {
        {45.0f, false, 9.0f, 8.0f, 1.0f},          {27.5f, false, 5.5f, 4.5f, 0.5f},
        {10.0f, false, 2.0f, 1.0f, 0.0f},          {7.5f, false, 1.5f, 0.5f, -2.5f / 35.0f},
        {2.5f, false, 0.5f, -0.5f, -7.5f / 35.0f}, {25.0f, true, 5.0f, 0.5f, 0.0f},
        {45.0f, true, 9.0f, 1.0f, 0.0f},
    };
    // Fills are not clamped. At 27.5 s star 3 is (27.5 - 10) / 35 = 0.5, star 2 is (27.5 - 5) / 5
    // = 4.5 and star 1 is 27.5 / 5 = 5.5. With stars limited, star 3 stays at 0 and star 2 drains
    // over 40 s: (25 - 5) / 40 = 0.5.
    for (const Case& c : cases) {
        Init();
        if (c.limited) {
            timer->LimitStars();
        }
        timer->SetTimeLeft(c.left);
        // A step of zero length updates the icons without using up any time.
        timer->Step(0.0f);
        EXPECT_NEAR(stars->Star1Fill(), c.star1, 1e-4) << c.left;
        EXPECT_NEAR(stars->Star2Fill(), c.star2, 1e-4) << c.left;
        EXPECT_NEAR(stars->Star3Fill(), c.star3, 1e-4) << c.left;
    }
}

TEST_F(LevelTimerTest, WorksWithoutADisplayOrStars) {
    config.timeFor1Star = 1.0f;
    timer->Init(config, nullptr, nullptr);
    // Sixty steps make 1.2 s, enough to run out the single second, so the updates and the expiry
    // both run with null pointers.
    Steps(60);
    EXPECT_EQ(expired, 1);
}

TEST_F(LevelTimerTest, StopAndResumeHoldTheCount) {
    Init();
    timer->Stop();
    Steps(100);
    // Exact equality is meant: a stopped timer must not subtract anything in these 2 s.
    EXPECT_EQ(timer->TimeLeft(), 45.0f);
    timer->Resume();
    Steps(50);
    EXPECT_NEAR(timer->TimeLeft(), 44.0f, 1e-3);
}

TEST(TimerUITest, ShortAndLongFormats) {
    struct Case {
        int64_t seconds;
        bool hms;
        const char* text;
    };
    // The short form has no days: 90000 s is 25 hours and shows as 1:00:00. The long form starts
    // at the largest unit needed and shows at most two, so 3600 s gives hours and minutes, and 59
    // s gives seconds alone.
    const Case cases[] = {
        {65, false, "01:05"},
        {3725, false, "1:02:05"},
        {90000, false, "1:00:00"},
        {59, true, "59 <size=24>str_time_s</size=24>  "},
        {60, true, "1 <size=24>str_time_m</size=24>  0 <size=24>str_time_s</size=24>  "},
        {3600, true, "1 <size=24>str_time_h</size=24>  0 <size=24>str_time_m</size=24>  "},
        {90000, true, "1 <size=24>str_time_d</size=24>  1 <size=24>str_time_h</size=24>  "},
    };
    // Without a table the units show as their keys.
    Localization::DestroyInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(TimerUI::FormatTime(TimeSpan::FromSeconds(c.seconds), c.hms), c.text) << c.seconds;
    }
}

TEST(TimeSpanExtensionTest, MultipliesTheTicks) {
    const TimeSpan span{3};
    EXPECT_EQ(TimeSpanExtension::Multiply(span, 4).ticks, 12);
    // The product 4.5 is rounded to 5 ticks, not truncated to 4.
    EXPECT_EQ(TimeSpanExtension::Multiply(span, 1.5).ticks, 5);
    EXPECT_EQ(TimeSpanExtension::Multiply(TimeSpan::FromSeconds(90), 0.5), TimeSpan::FromSeconds(45));
    EXPECT_EQ(TimeSpanExtension::Multiply(span, -2).ticks, -6);
}

} // namespace
