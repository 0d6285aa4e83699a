/*
 * Checks when routines resume and what ends them. A test builds an Engine, starts a coroutine on a
 * component, then calls Tick by hand, so that each call is one frame of known real length. The
 * coroutines report through references to locals of the test, which must stay alive while ticks
 * are made, and the tests compare these counts, journals and frame numbers with the ticks. The
 * expected frame numbers rely on the count starting from zero in each test.
 */
#include "engine/async/Routine.h"

#include "engine/async/NextFixedStep.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using engine::async::NextFixedStep;
using engine::async::NextFrame;
using engine::async::Routine;
using engine::async::RoutineHandle;
using engine::async::WaitForSeconds;
using engine::async::WaitForSecondsRealtime;
using engine::async::WaitUntil;
using engine::core::Component;
using engine::core::Engine;
using engine::core::GameObject;

namespace {

class Host : public Component {};

enum class Clock { Game, Real };

Routine WaitThenMark(Clock clock, double seconds, uint64_t& resumedFrame) {
    if (clock == Clock::Game) {
        co_await WaitForSeconds(seconds);
    } else {
        co_await WaitForSecondsRealtime(seconds);
    }
    // Runs in the frame that ends the wait; if the wait never ends, the caller's 0 stays.
    resumedFrame = engine::core::Time::FrameCount();
}

struct WaitCase {
    Clock clock;
    float timeScale;
    uint64_t expectedFrame; // 0: never within the run
};

class WaitByTimeScale : public ::testing::TestWithParam<WaitCase> {};

} // namespace

// 20 frames of 0.1 s real time; a wait of 1 s.
TEST_P(WaitByTimeScale, ResumesOnItsOwnClock) {
    const WaitCase c = GetParam();
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    engine::core::Time::SetTimeScale(c.timeScale);
    uint64_t resumed = 0;
    host.StartRoutine(WaitThenMark(c.clock, 1.0, resumed));
    // Twenty frames are just enough for the slowest case that resumes: at scale 0.5 a frame adds
    // 0.05 s of game time, so 1 s takes 20.
    for (int i = 0; i < 20; ++i) {
        engine.Tick(0.1);
    }
    EXPECT_EQ(resumed, c.expectedFrame);
}

// At scale 2 a frame is worth 0.2 s of game time, hence frame 5, and at 0 game time stands still.
// The real-time rows give 10 at each scale. Ten additions of 0.1 as doubles fall just short of 1,
// yet frame 10 is expected.
INSTANTIATE_TEST_SUITE_P(Cases, WaitByTimeScale,
                         ::testing::Values(WaitCase{Clock::Game, 1.0f, 10}, WaitCase{Clock::Game, 0.5f, 20},
                                           WaitCase{Clock::Game, 0.0f, 0}, WaitCase{Clock::Game, 2.0f, 5},
                                           WaitCase{Clock::Real, 1.0f, 10}, WaitCase{Clock::Real, 0.0f, 10},
                                           WaitCase{Clock::Real, 2.0f, 10}));

namespace {

Routine Steps(std::vector<std::string>& journal) {
    journal.push_back("first");
    co_await NextFrame();
    journal.push_back("second");
    // A wait of zero seconds still suspends until the next frame.
    co_await WaitForSeconds(0.0);
    journal.push_back("third");
}

Routine Forever(int& ticks) {
    for (;;) {
        // Waits before counting, so starting the routine leaves ticks at 0 and each frame adds
        // one.
        co_await NextFrame();
        ++ticks;
    }
}

} // namespace

TEST(Routine, FirstStepRunsAtOnceAndEachWaitTakesAFrame) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> journal;
    host.StartRoutine(Steps(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    engine.Tick(0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    engine.Tick(0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(Routine, EndsWhenStoppedDeactivatedOrDestroyed) {
    enum class Ending { Stop, StopAll, DeactivateObject, DeactivateParent, Destroy };
    for (Ending ending : {Ending::Stop, Ending::StopAll, Ending::DeactivateObject, Ending::DeactivateParent,
                          Ending::Destroy}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Engine engine;
        GameObject& parent = GameObject::Create("level");
        GameObject& object = GameObject::Create("dog", &parent);
        auto& host = object.AddComponent<Host>();
        int ticks = 0;
        RoutineHandle handle = host.StartRoutine(Forever(ticks));
        engine.Tick(0.01);
        engine.Tick(0.01);
        ASSERT_EQ(ticks, 2);
        ASSERT_TRUE(handle.IsRunning());

        switch (ending) {
        case Ending::Stop:
            host.StopRoutine(handle);
            break;
        case Ending::StopAll:
            host.StopAllRoutines();
            break;
        case Ending::DeactivateObject:
            object.SetActive(false);
            break;
        case Ending::DeactivateParent:
            parent.SetActive(false);
            break;
        case Ending::Destroy:
            // From here on only the handle, the counter and the engine are used, as object and
            // host may be gone.
            GameObject::Destroy(&object);
            break;
        }
        for (int i = 0; i < 5; ++i) {
            engine.Tick(0.01);
        }
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(handle.IsRunning());
        // Checks that the wait itself was removed from the scheduler, not just skipped when its
        // turn came.
        EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
    }
}

TEST(Routine, DisablingTheComponentAloneKeepsItsRoutines) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int ticks = 0;
    host.StartRoutine(Forever(ticks));
    host.SetEnabled(false);
    engine.Tick(0.01);
    EXPECT_EQ(ticks, 1);
}

namespace {
Routine StopsItself(Host& host, std::vector<std::string>& journal) {
    journal.push_back("before");
    // A coroutine gives up control only at a co_await, so the stop can't cut it off here; the next
    // line still runs and the wait is where it ends.
    host.StopAllRoutines();
    journal.push_back("goes on to its wait");
    co_await NextFrame();
    journal.push_back("never");
}
} // namespace

TEST(Routine, StoppedWhileRunningEndsAtItsNextWait) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> journal;
    // The first step runs inside this call, so the stop happens before the handle has been
    // returned, and the handle must still report the routine as ended.
    RoutineHandle handle = host.StartRoutine(StopsItself(host, journal));
    engine.Tick(0.01);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "goes on to its wait"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, CannotStartOnAnInactiveObject) {
    Engine engine;
    GameObject& object = GameObject::Create("off");
    auto& host = object.AddComponent<Host>();
    object.SetActive(false);
    engine::core::LogCapture log;
    int ticks = 0;
    RoutineHandle handle = host.StartRoutine(Forever(ticks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 1u);
}

namespace {
Routine Throws() {
    // The wait moves the throw out of StartRoutine and into a Tick.
    co_await NextFrame();
    throw std::runtime_error("bad config");
}
Routine CountFixedSteps(int& steps) {
    for (;;) {
        co_await NextFixedStep();
        ++steps;
    }
}
Routine UntilFlag(const bool& flag, uint64_t& frame) {
    // The lambda refers through flag to the test's own bool, so a change made between ticks is
    // seen at the next check.
    co_await WaitUntil([&] { return flag; });
    frame = engine::core::Time::FrameCount();
}
} // namespace

TEST(Routine, FailureIsLoggedAndEndsOnlyThatRoutine) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    engine::core::LogCapture log;
    int ticks = 0;
    // The failure comes in the first tick; the counter reaching 2 shows that the other routine
    // went on in that tick and the next.
    host.StartRoutine(Throws());
    host.StartRoutine(Forever(ticks));
    engine.Tick(0.01);
    engine.Tick(0.01);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "Routine failed: bad config"));
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, FixedStepWaitsFollowPhysicsSteps) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int steps = 0;
    host.StartRoutine(CountFixedSteps(steps));
    // A single Tick can resume the routine several times, once for each step that fits into its
    // time. At scale 0 the same 0.06 s adds no game time and so no step.
    engine.Tick(0.06); // three steps
    EXPECT_EQ(steps, 3);
    engine::core::Time::SetTimeScale(0.0f);
    engine.Tick(0.06);
    EXPECT_EQ(steps, 3);
}

TEST(Routine, WaitUntilChecksOncePerFrame) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    bool flag = false;
    uint64_t frame = 0;
    host.StartRoutine(UntilFlag(flag, frame));
    engine.Tick(0.01);
    engine.Tick(0.01);
    EXPECT_EQ(frame, 0u);
    // Set after the second tick, so the third is the first whose check can pass.
    flag = true;
    engine.Tick(0.01);
    EXPECT_EQ(frame, 3u);
}
