/*
 * Checks the harness that other tests rely on: its frame and fixed-step counts, its device clock,
 * scripted input, temporary profile and optional offscreen drawing. The harness runs simulated
 * frames of a set length, so the expected counts are exact and do not depend on the speed of the
 * machine. A Harness also puts its own clock and store behind the engine's static accessors, which
 * is why many checks compare the two sides.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/ProfileDirectory.h"
#include "engine/render/RenderSystem.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using engine::core::Time;
using engine::testing::Harness;

TEST(Harness, RunForCountsFramesAndFixedStepsExactly) {
    // A run rounds up to whole frames: 0.35 s at 0.1 s a frame is 3.5, so 4 frames run, and their
    // 0.4 s hold 20 fixed steps. At 0.05 s a frame holds 2.5 steps, and the carried half brings
    // ten frames to 25.
    struct Case {
        double frameSeconds;
        double seconds;
        int frames;
        uint64_t fixedSteps;
    };
    // Fixed steps are 0.02 s; a frame's leftover carries into the next.
    for (const Case& c : std::vector<Case>{{1.0 / 60.0, 1.0, 60, 50},
                                           {1.0 / 60.0, 10.0, 600, 500},
                                           {0.02, 1.0, 50, 50},
                                           {0.05, 0.5, 10, 25},
                                           {0.1, 0.35, 4, 20},
                                           {1.0 / 30.0, 0.0, 0, 0}}) {
        // A new harness for each case starts the frame and step counts from 0.
        Harness harness;
        harness.SetFrameSeconds(c.frameSeconds);
        EXPECT_EQ(harness.RunFor(c.seconds), c.frames) << c.frameSeconds << " " << c.seconds;
        EXPECT_EQ(harness.FramesRun(), static_cast<uint64_t>(c.frames));
        EXPECT_EQ(Time::FrameCount(), static_cast<uint64_t>(c.frames));
        EXPECT_EQ(harness.FixedStepsRun(), c.fixedSteps) << c.frameSeconds << " " << c.seconds;
    }
}

TEST(Harness, DeviceClockMovesWithTheFrames) {
    Harness harness;
    const auto start = engine::platform::Clock::Current().Now();
    harness.RunFrames(600);
    // 600 frames of 1/60 s must give exactly 10 s. A sixtieth is not a whole number of
    // nanoseconds, so adding a rounded step each frame would miss this value.
    EXPECT_EQ(engine::platform::Clock::Current().Now() - start, std::chrono::seconds(10));
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), harness.ElapsedSeconds());
}

TEST(Harness, RunUntilStopsWhenThePredicateHoldsOrTimeRunsOut) {
    Harness harness;
    EXPECT_TRUE(harness.RunUntil([] { return Time::FrameCount() >= 10; }, 5.0));
    EXPECT_EQ(harness.FramesRun(), 10u);
    // The predicate is tested before the first frame, so a condition that already holds runs no
    // frames and the count stays at 10.
    EXPECT_TRUE(harness.RunUntil([] { return true; }, 5.0));
    EXPECT_EQ(harness.FramesRun(), 10u);
    // Running out of time gives false: 0.5 s is 30 frames, which takes the count from 10 to 40.
    EXPECT_FALSE(harness.RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(harness.FramesRun(), 40u);
    EXPECT_THROW(harness.SetFrameSeconds(0.0), std::invalid_argument);
}

TEST(Harness, ScriptedInputReachesTheGame) {
    Harness harness;
    harness.Script().AtFrame(3, [](engine::input::ScriptedInput& s) { s.PressButton("PlaceBomb"); });
    // GetButtonDown is seen in the same frame as the scripted press, so the run stops at frame 3,
    // well within the 60 frames that 1 s allows.
    EXPECT_TRUE(harness.RunUntil([] { return engine::input::Input::GetButtonDown("PlaceBomb"); }, 1.0));
    EXPECT_EQ(harness.FramesRun(), 3u);
}

TEST(Harness, GivesAFreshProfileAndRemovesItAfterwards) {
    // Declared outside the inner block so that the path can still be checked after the harness is
    // destroyed.
    std::filesystem::path folder;
    {
        Harness harness;
        folder = harness.ProfileFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(engine::platform::ProfileDirectory::Path(), folder);
        // Compares addresses: the device store must be the harness's own object, not one with
        // equal content.
        EXPECT_EQ(&engine::platform::KeyValueStore::Device(), &harness.Store());
        harness.Store().Set("prefs", "{}");
        EXPECT_EQ(engine::platform::KeyValueStore::Device().Get("prefs"), "{}");

        // Made while the first harness is still alive, to show that two profiles do not share a
        // folder or stored keys.
        Harness other;
        EXPECT_NE(other.ProfileFolder(), folder);
        EXPECT_FALSE(other.Store().Has("prefs"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Harness, DrawsOffscreenWhenAsked) {
    Harness plain;
    // Drawing is off by default, and the renderer is then null, so callers must ask for it in the
    // options first.
    EXPECT_EQ(plain.Render(), nullptr);

    Harness::Options options;
    options.headlessRender = true;
    options.renderWidth = 64;
    options.renderHeight = 32;
    Harness drawn(options);
    ASSERT_NE(drawn.Render(), nullptr);
    // One frame has to run before there is a picture to read back.
    drawn.RunFrames(1);
    EXPECT_EQ(drawn.Render()->ReadPixels().width, 64);
}
