/*
 * Exercises coroutine tasks from start to result, failure and cancellation, with time moved on by
 * hand through Engine::Tick. Small coroutines wait a fraction of a second and then return or
 * throw, and the tests step past that wait before reading the outcome. Each test creates its
 * Engine before it starts a task, since the waits end through its ticks. Other tests cover a
 * component's routine that awaits a task, and tasks still pending when the engine is destroyed.
 */
#include "engine/async/Task.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using engine::async::CancellationTokenSource;
using engine::async::OperationCanceledException;
using engine::async::Routine;
using engine::async::Task;
using engine::async::TaskCompletionSource;
using engine::async::WaitForSeconds;
using engine::core::Engine;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;

namespace {

Task<int> LoadAfter(double seconds, int value) {
    co_await WaitForSeconds(seconds);
    co_return value;
}

Task<int> FailAfter(double seconds) {
    co_await WaitForSeconds(seconds);
    throw std::runtime_error("save unreadable");
}

Task<std::string> Caller() {
    try {
        const int value = co_await FailAfter(0.1);
        co_return "value " + std::to_string(value);
    } catch (const std::runtime_error& failure) {
        co_return std::string("caught: ") + failure.what();
    }
}

Task<int> Sum() {
    const int a = co_await LoadAfter(0.1, 2);
    const int b = co_await LoadAfter(0.1, 3);
    co_return a + b;
}

// At the default step, 10 frames make 0.5 s and 5 frames make 0.25 s, so a 0.1 s wait ends well
// inside either.
void RunFrames(Engine& engine, int frames, double dt = 0.05) {
    for (int i = 0; i < frames; ++i) {
        engine.Tick(dt);
    }
}

} // namespace

TEST(Task, AwaitedResultsComposeInOrder) {
    Engine engine;
    // The second load starts after the first has given its value, so the waits add up to about 0.2
    // s; 2 + 3 gives 5.
    Task<int> sum = Sum();
    EXPECT_FALSE(sum.IsCompleted());
    RunFrames(engine, 10);
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    EXPECT_EQ(sum.Result(), 5);
}

TEST(Task, FailureReachesTheAwaitingCaller) {
    Engine engine;
    LogCapture log;
    Task<std::string> caller = Caller();
    RunFrames(engine, 10);
    ASSERT_TRUE(caller.IsCompleted());
    EXPECT_EQ(caller.Result(), "caught: save unreadable");
    // The catch in Caller observes the failure, so nothing is left to report as unobserved.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(Task, FailureNobodyAwaitsIsLoggedOnce) {
    enum class Kind { ForgottenBeforeFailing, DroppedAfterFailing, KeptAndRead };
    for (Kind kind : {Kind::ForgottenBeforeFailing, Kind::DroppedAfterFailing, Kind::KeptAndRead}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Engine engine;
        LogCapture log;
        {
            // The inner scope destroys the task before the log is counted, so a report made on
            // destruction is included. In the kept case Result() rethrows, which counts as
            // observing the failure.
            Task<int> task = FailAfter(0.1);
            if (kind == Kind::ForgottenBeforeFailing) {
                task.Forget();
            }
            RunFrames(engine, 5);
            if (kind == Kind::KeptAndRead) {
                EXPECT_THROW(task.Result(), std::runtime_error);
            }
        }
        const size_t expected = kind == Kind::KeptAndRead ? 0u : 1u;
        EXPECT_EQ(log.Count(LogLevel::Error), expected);
        if (expected == 1u) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task failure: save unreadable"));
        }
    }
}

TEST(Task, CompletionSourceResumesTheAwaiter) {
    Engine engine;
    TaskCompletionSource<int> source;
    auto awaiting = [](Task<int> inner) -> Task<int> { co_return (co_await inner) * 2; };
    Task<int> doubled = awaiting(source.GetTask());
    EXPECT_FALSE(doubled.IsCompleted());
    // No frame runs in this test: SetResult resumes the awaiter within the call, so doubled is
    // complete at once with 21 * 2 = 42.
    EXPECT_TRUE(source.SetResult(21));
    EXPECT_FALSE(source.SetResult(1)); // only the first outcome counts
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
}

TEST(Task, CancelledSourceThrowsIntoTheAwaiterAndIsNotAnError) {
    Engine engine;
    LogCapture log;
    TaskCompletionSource<> source;
    bool cancelled = false;
    // The captures live in the lambda object, not in the coroutine's frame, so this named local
    // has to outlive the coroutine.
    auto awaiting = [&](Task<> inner) -> Task<> {
        try {
            co_await inner;
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    Task<> run = awaiting(source.GetTask());
    CancellationTokenSource cancel;
    cancel.Token().Register([&] { source.SetCanceled(); });
    cancel.Cancel();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

namespace {
class Host : public engine::core::Component {};

// The routine's frame holds the task, while got refers to the test's own variable and so shows
// whether the code after the await ran.
Routine AwaitInRoutine(Task<int> task, int& got) {
    got = co_await task;
}
} // namespace

TEST(Task, RoutineAwaitingATaskIsNotResumedAfterItsObjectIsDestroyed) {
    Engine engine;
    GameObject& object = GameObject::Create("farmer");
    auto& host = object.AddComponent<Host>();
    int got = 0;
    // This load waits as long as the routine's, so its completion proves that the frames went past
    // the moment the routine would have resumed.
    Task<int> load = LoadAfter(0.2, 7);
    host.StartRoutine(AwaitInRoutine(LoadAfter(0.2, 9), got));
    GameObject::Destroy(&object);
    RunFrames(engine, 10);
    EXPECT_EQ(got, 0);
    ASSERT_TRUE(load.IsCompleted()); // the task itself runs on
    EXPECT_EQ(load.Result(), 7);
}

TEST(Task, RoutineAwaitingATaskResumesWithItsValue) {
    Engine engine;
    auto& host = GameObject::Create("host").AddComponent<Host>();
    int got = 0;
    host.StartRoutine(AwaitInRoutine(LoadAfter(0.1, 9), got));
    RunFrames(engine, 5);
    EXPECT_EQ(got, 9);
}

TEST(Task, PendingTasksAreFreedWhenTheEngineGoes) {
    // Under the sanitizers a leaked frame fails this test.
    auto engine = std::make_unique<Engine>();
    Task<int> waiting = Sum();
    TaskCompletionSource<int> never;
    auto chained = [](Task<int> inner) -> Task<int> { co_return co_await inner; };
    Task<int> onSource = chained(never.GetTask());
    Task<int> forgotten = Sum();
    forgotten.Forget();
    // 0.01 s is short of the 0.1 s waits, so they are still pending when the engine goes.
    engine->Tick(0.01);
    engine.reset();
    EXPECT_FALSE(waiting.IsCompleted());
}

TEST(Task, RealTimeWaitRunsWhileTheGameIsPaused) {
    Engine engine;
    engine::core::Time::SetTimeScale(0.0f);
    auto fade = []() -> Task<> { co_await engine::async::WaitForSecondsRealtime(0.3); };
    Task<> task = fade();
    // 7 frames of 0.05 s make 0.35 s, just past the 0.3 s wait, although scaled time stands still.
    RunFrames(engine, 7);
    EXPECT_TRUE(task.IsCompleted());
}
