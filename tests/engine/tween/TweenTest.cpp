/*
 * Drives tweens by ticking a real `Engine` with fixed time steps and checks the values they write,
 * the callbacks they run and the state their handles report. `Tweener` calls start the tweens, the
 * engine's `TweenSystem` advances them on each `Tick`, and `Tween` handles complete, kill or await
 * them. Most steps are quarter seconds, which add up exactly in binary, so end points can be
 * compared without a tolerance. Later tests tie tweens to object lifetimes, coroutines and
 * cancellation tokens, and the last one checks what the engine's destruction frees.
 */
#include "engine/tween/Tween.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using engine::async::CancellationTokenSource;
using engine::async::OperationCanceledException;
using engine::async::Task;
using engine::core::Engine;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::core::Time;
using engine::math::Vector3;
using engine::tween::Ease;
using engine::tween::Tween;
using engine::tween::Tweener;
using engine::tween::TweenSystem;
using engine::tween::TweenTime;

namespace {

// Splits the time into equal steps, so the tweens advance by `frames * dt` seconds at time scale
// 1.
void RunFrames(Engine& engine, int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        engine.Tick(dt);
    }
}

// Records every value a tween writes.
struct Sink {
    std::vector<float> values;
    // The -1 for an empty sink lies outside the range of the tweens here, so an expected 0 proves
    // that a zero was really written.
    float Last() const { return values.empty() ? -1.0f : values.back(); }
    auto Setter() {
        // The lambda keeps a pointer to the sink, so the sink must stay in place for as long as a
        // tick may still write to it.
        return [this](float value) { values.push_back(value); };
    }
};

class TweenTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, so no tween carries over from one to the next. `Tweener`
    // takes no engine argument, which is why the engine has to exist before the test body starts a
    // tween.
    Engine engine;
};

} // namespace

TEST(Ease, ValuesAlongTheCurve) {
    struct Case {
        Ease ease;
        float at0, at25, at50, at100;
    };
    const Case cases[] = {
        {Ease::Linear, 0.0f, 0.25f, 0.5f, 1.0f},
        {Ease::InQuad, 0.0f, 0.0625f, 0.25f, 1.0f},
        {Ease::OutQuad, 0.0f, 0.4375f, 0.75f, 1.0f},
        {Ease::InOutQuad, 0.0f, 0.125f, 0.5f, 1.0f},
        {Ease::InCubic, 0.0f, 0.015625f, 0.125f, 1.0f},
        {Ease::OutCubic, 0.0f, 0.578125f, 0.875f, 1.0f},
        {Ease::InOutCubic, 0.0f, 0.0625f, 0.5f, 1.0f},
        {Ease::InSine, 0.0f, 0.0761205f, 0.2928932f, 1.0f},
        {Ease::OutSine, 0.0f, 0.3826834f, 0.7071068f, 1.0f},
        {Ease::InOutSine, 0.0f, 0.1464466f, 0.5f, 1.0f},
        {Ease::OutBack, 0.0f, 0.8174100f, 1.0876975f, 1.0f}, // overshoots, then settles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly because a finished tween has to land on its target without
        // rounding error; points in between get a tolerance. Inputs outside 0 to 1 are clamped, so
        // -3 gives 0 and 7 gives 1, even for `OutBack`, whose curve rises above 1 on the way.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), c.at0);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at25, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 1e-5f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), c.at100);
        EXPECT_EQ(Evaluate(c.ease, -3.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 7.0f), 1.0f);
    }
}

TEST_F(TweenTest, FollowsItsEaseAndLandsExactlyOnTheEnd) {
    GameObject& camera = GameObject::Create("Camera");
    camera.GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
    bool completed = false;
    Tweener::Move(camera.GetTransform(), {9.0f, 2.0f, -10.0f}, 1.0f)
        .SetEase(Ease::InOutCubic)
        .OnComplete([&] { completed = true; });

    engine.Tick(0.25);
    // `InOutCubic` at a quarter is 4 * 0.25³ = 0.0625, so x has covered 0.5 of its 8 units and
    // stands at 1.5.
    EXPECT_NEAR(camera.GetTransform().Position().x, 1.0f + 8.0f * 0.0625f, 1e-4f);
    engine.Tick(0.25);
    EXPECT_NEAR(camera.GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_FALSE(completed);
    RunFrames(engine, 2, 0.25);
    // Exact equality, unlike the tolerances above: the last step must write the end value itself
    // and not the result of an interpolation.
    EXPECT_EQ(camera.GetTransform().Position(), Vector3(9.0f, 2.0f, -10.0f));
    EXPECT_TRUE(completed);
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, RealTimeRunsWhileTheGameIsFrozenAndGameTimeFollowsTheScale) {
    Sink real;
    Sink game;
    Tween realTween = Tweener::Float(0.0f, 1.0f, 1.0f, real.Setter()).SetUpdate(TweenTime::Real);
    Tween gameTween = Tweener::Float(0.0f, 1.0f, 1.0f, game.Setter());

    Time::SetTimeScale(0.0f);
    RunFrames(engine, 2, 0.25);
    EXPECT_FLOAT_EQ(real.Last(), 0.5f);
    // The frozen tween still writes its start value. A sink without any writes would give -1 here.
    EXPECT_FLOAT_EQ(game.Last(), 0.0f);

    Time::SetTimeScale(0.5f);
    // Real time goes from 0.5 to 0.7, while game time gets 0.2 * 0.5 = 0.1.
    engine.Tick(0.2);
    EXPECT_FLOAT_EQ(real.Last(), 0.7f);
    EXPECT_FLOAT_EQ(game.Last(), 0.1f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsBackOnce) {
    for (const bool viaKill : {false, true}) {
        SCOPED_TRACE(viaKill ? "Kill(true)" : "Complete()");
        float value = 3.0f;
        int callbacks = 0;
        std::vector<const char*> order;
        // No start value is passed: the getter supplies it, here 3. After 0.5 of 2 seconds the
        // value is 3 + (7 - 3) * 0.25 = 4.
        Tween tween = Tweener::To<float>([&] { return value; }, [&](float v) { value = v; }, 7.0f, 2.0f)
                          .OnKill([&] { order.push_back("kill"); })
                          .OnComplete([&] {
                              ++callbacks;
                              order.push_back("complete");
                          });
        RunFrames(engine, 2, 0.25);
        EXPECT_FLOAT_EQ(value, 4.0f);

        viaKill ? tween.Kill(true) : tween.Complete();
        EXPECT_EQ(value, 7.0f);
        EXPECT_EQ(callbacks, 1);
        // `OnKill` also runs when a tween completes, and after `OnComplete`, although it was
        // registered first.
        EXPECT_EQ(order, (std::vector<const char*>{"complete", "kill"}));
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FALSE(tween.IsActive());

        // Both calls must do nothing on a finished tween. The value is then reset and three
        // seconds pass, longer than the whole tween, so any late write would show.
        tween.Complete();
        tween.Kill(true);
        value = 0.0f;
        RunFrames(engine, 12, 0.25);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(order.size(), 2u);
        EXPECT_EQ(value, 0.0f); // a finished tween writes nothing more
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameWritesTheEnd) {
    Sink sink;
    int callbacks = 0;
    Tween tween =
        Tweener::Float(0.0f, 1.0f, 0.3f, sink.Setter()).SetDelay(1.0f).OnComplete([&] { ++callbacks; });
    tween.Complete();
    // Completing during the delay writes once, straight to the end. The start value is never
    // written.
    EXPECT_EQ(sink.values, std::vector<float>{1.0f});
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, KillStopsWithoutTheCallback) {
    Sink sink;
    bool completed = false;
    int kills = 0;
    Tween tween =
        Tweener::Float(0.0f, 1.0f, 1.0f, sink.Setter()).OnComplete([&] { completed = true; }).OnKill([&] {
            ++kills;
        });
    RunFrames(engine, 2, 0.25);
    tween.Kill();
    // The second kill must not run `OnKill` again.
    tween.Kill();
    EXPECT_EQ(kills, 1);
    RunFrames(engine, 4, 0.25);
    // A plain kill leaves the last value where it was, at 0.5, and doesn't jump to the end.
    EXPECT_EQ(sink.values, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    tween.Complete(); // a killed tween stays killed
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Sink chainedValues;
    Sink victim;
    // Both handles are declared empty before the first tween because its callback captures them by
    // reference. They must be filled or ready to be filled by the time that callback runs in the
    // first tick.
    Tween chained;
    Tween victimTween;
    Tweener::Float(0.0f, 1.0f, 0.25f, nullptr).OnComplete([&] {
        victimTween.Kill();
        chained = Tweener::Float(10.0f, 20.0f, 0.5f, chainedValues.Setter());
    });
    // Later in the same pass: killed before its own update comes.
    victimTween = Tweener::Float(0.0f, 1.0f, 1.0f, victim.Setter());

    engine.Tick(0.25);
    EXPECT_TRUE(victim.values.empty());
    EXPECT_TRUE(chainedValues.values.empty()); // started during the pass: runs from the next frame
    engine.Tick(0.25);
    // Half of its 0.5 seconds has passed, so the value is 10 + 10 * 0.5 = 15. Had it also run in
    // the frame that started it, it would already be at 20.
    EXPECT_FLOAT_EQ(chainedValues.Last(), 15.0f);
    engine.Tick(0.25);
    EXPECT_EQ(chainedValues.Last(), 20.0f);
    EXPECT_TRUE(victim.values.empty());
}

TEST_F(TweenTest, DestroyedOwnerEndsTheTweenQuietly) {
    GameObject& bush = GameObject::Create("Bush");
    Sink sink;
    bool completed = false;
    // This tween gets no token; moving a transform is enough to tie it to the object. The plain
    // float tween below has no such target and is given the object's `LifeToken`.
    Tween move = Tweener::LocalMove(bush.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
        completed = true;
    });
    Tween fade = Tweener::Float(1.0f, 0.0f, 1.0f, sink.Setter(), bush.LifeToken())
                     .OnComplete([&] { completed = true; })
                     .OnKill([&] { completed = true; });
    engine.Tick(0.25);
    ASSERT_EQ(sink.values.size(), 1u);

    GameObject::Destroy(&bush);
    engine.Tick(0.0); // the object goes at the end of this frame
    // Counted after the zero-length tick, because that frame may still write before the object
    // goes.
    const size_t written = sink.values.size();
    RunFrames(engine, 6, 0.25); // would write through a freed transform if it still ran
    move.Complete();
    fade.Complete();
    EXPECT_EQ(sink.values.size(), written);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenTheTweenStarts) {
    float value = 0.0f;
    Tweener::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetDelay(0.5f);
    engine.Tick(0.25);
    EXPECT_EQ(value, 0.0f);
    value = 6.0f; // moved by someone else while the tween waits
    // The delay ends here, and the start value is read now, as 6. Half a second later the value is
    // 6 + (10 - 6) * 0.5 = 8; a start read at creation would have given 5.
    engine.Tick(0.25);
    EXPECT_EQ(value, 6.0f);
    RunFrames(engine, 2, 0.25);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, LoopsRestartFromTheStart) {
    Sink twice;
    Sink forever;
    bool twiceDone = false;
    Tweener::Float(0.0f, 1.0f, 1.0f, twice.Setter()).SetLoops(2).OnComplete([&] { twiceDone = true; });
    Tween endless = Tweener::Float(0.0f, 1.0f, 1.0f, forever.Setter()).SetLoops(-1);
    RunFrames(engine, 5, 0.25);
    // After 1.25 seconds the first loop is over and the second is a quarter through.
    EXPECT_FLOAT_EQ(twice.Last(), 0.25f);
    EXPECT_FALSE(twiceDone);
    RunFrames(engine, 3, 0.25);
    EXPECT_EQ(twice.Last(), 1.0f);
    EXPECT_TRUE(twiceDone);
    RunFrames(engine, 40, 0.25);
    EXPECT_TRUE(endless.IsActive());
    // Twelve seconds have passed, a whole number of loops. At such a boundary an endless tween is
    // already at the start of its next loop and writes 0, while the finite one above stopped on 1.
    EXPECT_FLOAT_EQ(forever.Last(), 0.0f);
}

TEST_F(TweenTest, AsTaskFinishesOnCompleteAndOnKill) {
    // The tween is a parameter by value, so the coroutine keeps its own copy of the handle across
    // the wait.
    auto await = [](Tween tween) -> Task<bool> {
        co_await tween.AsTask();
        co_return tween.IsComplete();
    };
    Tween toComplete = Tweener::Float(0.0f, 1.0f, 0.5f, nullptr);
    Tween toKill = Tweener::Float(0.0f, 1.0f, 0.5f, nullptr);
    Task<bool> completed = await(toComplete);
    Task<bool> killed = await(toKill);
    engine.Tick(0.25);
    EXPECT_FALSE(completed.IsCompleted());
    toKill.Kill();
    // The kill finishes the task at once, without another tick. The task succeeds either way, so
    // the waiter has to ask `IsComplete` to tell the two endings apart.
    ASSERT_TRUE(killed.IsCompletedSuccessfully());
    EXPECT_FALSE(killed.Result());
    engine.Tick(0.25);
    ASSERT_TRUE(completed.IsCompletedSuccessfully());
    EXPECT_TRUE(completed.Result());

    // A tween that already ended gives a finished task.
    EXPECT_TRUE(toComplete.AsTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Tween().AsTask().IsCompletedSuccessfully());
}

namespace {
// Waits for its own fade and then for a second one, as a screen's show sequence does.
class Fader final : public engine::core::Component {
public:
    std::vector<float> values;
    int stepsDone = 0;
    // Both fades capture `this`, so they carry the component's `LifeToken`, which stops them from
    // writing to a destroyed object.
    engine::async::Routine Show() {
        co_await Tweener::Float(
            0.0f, 1.0f, 0.5f, [this](float v) { values.push_back(v); }, LifeToken())
            .AsTask();
        ++stepsDone;
        co_await Tweener::Float(
            1.0f, 2.0f, 0.5f, [this](float v) { values.push_back(v); }, LifeToken())
            .AsTask();
        ++stepsDone;
    }
};
} // namespace

TEST_F(TweenTest, RoutineAwaitsTheEndAndStopsWithItsObject) {
    for (const bool destroyMidway : {false, true}) {
        SCOPED_TRACE(destroyMidway ? "object destroyed while waiting" : "runs to the end");
        LogCapture log;
        GameObject& panel = GameObject::Create("Panel");
        Fader& fader = panel.AddComponent<Fader>();
        fader.StartRoutine(fader.Show());
        RunFrames(engine, 2, 0.25);
        // Two frames finish the first fade, and the routine has already gone on to its second
        // await.
        EXPECT_EQ(fader.stepsDone, 1);
        EXPECT_EQ(fader.values.back(), 1.0f);
        if (destroyMidway) {
            GameObject::Destroy(&panel);
            RunFrames(engine, 4, 0.25);
            // The component is gone with its panel by now, so this branch asks the tween system
            // and doesn't touch `fader`.
            EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
        } else {
            RunFrames(engine, 2, 0.25);
            EXPECT_EQ(fader.stepsDone, 2);
            EXPECT_EQ(fader.values.back(), 2.0f);
            GameObject::Destroy(&panel);
            engine.Tick(0.0);
        }
        // Being stopped by the object's destruction is a normal ending for a routine and must not
        // be logged as an error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(TweenTest, CancellingAsTaskKillsTheTween) {
    LogCapture log;
    for (const bool cancelFirst : {false, true}) {
        SCOPED_TRACE(cancelFirst ? "token cancelled before" : "token cancelled while waiting");
        Sink sink;
        bool completed = false;
        bool otherWaiterDone = false;
        Tween fade = Tweener::Float(0.0f, 1.0f, 1.0f, sink.Setter()).OnComplete([&] { completed = true; });
        CancellationTokenSource source;
        if (cancelFirst) {
            source.Cancel();
        }
        bool sawTweenStopped = false;
        // This coroutine reads its captures through the lambda object, so `await` has to outlive
        // the task.
        auto await = [&](Tween tween) -> Task<> {
            try {
                co_await tween.AsTask(source.Token());
            } catch (const OperationCanceledException&) {
                // Records the state at the moment the exception arrives: the tween must already be
                // stopped when the waiter resumes.
                sawTweenStopped = !tween.IsActive();
                throw;
            }
        };
        Task<> task = await(fade);
        // A second waiter without a token. It must be released too when the other waiter's token
        // kills the tween.
        fade.AsTask().OnCompleted([&] { otherWaiterDone = true; });
        engine.Tick(0.25);
        // In the second pass the source was cancelled before the wait began, so this call repeats
        // a cancellation and must have no further effect.
        source.Cancel();
        engine.Tick(0.25);

        // Cancellation counts as a fault: the rethrown exception is stored in the task and comes
        // out again from `Result`.
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), OperationCanceledException);
        EXPECT_TRUE(sawTweenStopped);
        EXPECT_FALSE(fade.IsActive());
        EXPECT_FALSE(completed);
        EXPECT_TRUE(otherWaiterDone);
        // In the waiting case one frame ran before the cancellation, which allows one write; the
        // frame after it must add none.
        EXPECT_LE(sink.values.size(), 1u);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TweenTest, KillAllAndCompleteAllByTarget) {
    GameObject& panel = GameObject::Create("Panel");
    engine::core::Transform& transform = panel.GetTransform();
    Tween move = Tweener::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween scale = Tweener::Scale(transform, {2.0f, 2.0f, 2.0f}, 1.0f);
    Tween other = Tweener::Float(0.0f, 1.0f, 1.0f, nullptr);
    TweenSystem& system = TweenSystem::Current();

    EXPECT_TRUE(system.IsTweening(&transform));
    // Matches by the transform's address, which covers both the move and the scale. The return
    // value is the number of tweens affected.
    EXPECT_EQ(system.CompleteAll(&transform), 2u);
    EXPECT_EQ(transform.LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(transform.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FALSE(system.IsTweening(&transform));
    EXPECT_TRUE(other.IsActive());

    Tween again = Tweener::LocalMove(transform, {3.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(system.KillAll(&transform), 1u);
    EXPECT_FALSE(again.IsComplete());
    EXPECT_EQ(system.KillAll(nullptr), 0u); // untargeted tweens are never matched
}

TEST_F(TweenTest, SetterThatThrowsStopsItsTweenOnly) {
    LogCapture log;
    Sink healthy;
    Tweener::Float(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("font missing"); });
    Tweener::Float(0.0f, 1.0f, 1.0f, healthy.Setter());
    RunFrames(engine, 2, 0.25);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tween stopped: font missing"));
    // One error after two frames shows that the throwing tween was dropped after its first failure
    // and not tried again each frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FLOAT_EQ(healthy.Last(), 0.5f);
}

namespace {
// Starts the engine's first tween from its own frame hook, as an animation event handler would.
class StartsATween final : public engine::core::EngineSystem {
public:
    Tween started;
    void AfterUpdate() override {
        // The hook runs every frame, so the empty handle serves as the flag that limits it to one
        // tween.
        if (!started.Valid()) {
            started = Tweener::Float(0.0f, 1.0f, 1.0f, nullptr);
        }
    }
};
} // namespace

TEST_F(TweenTest, FirstTweenMayBeStartedFromAnotherSystemsHook) {
    auto& starter = engine.AddSystem<StartsATween>();
    // No tween exists before this tick, so the tween system has to come into being while the
    // engine is running its systems' hooks.
    engine.Tick(0.25);
    ASSERT_NE(engine.GetSystem<TweenSystem>(), nullptr);
    EXPECT_TRUE(starter.started.IsActive());
    RunFrames(engine, 5, 0.25);
    EXPECT_TRUE(starter.started.IsComplete());
}

TEST_F(TweenTest, VectorAndColourValuesMoveTogether) {
    engine::math::Vector2 anchored{0.0f, 10.0f};
    engine::math::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    Tweener::To<engine::math::Vector2>([&] { return anchored; },
                                       [&](engine::math::Vector2 v) { anchored = v; }, {100.0f, 20.0f}, 1.0f);
    Tweener::To<engine::math::Color>([&] { return tint; }, [&](engine::math::Color c) { tint = c; },
                                     {0.0f, 0.5f, 1.0f, 0.0f}, 1.0f)
        .SetUpdate(TweenTime::Real);
    // Halfway, each component has moved on its own: y is (10 + 20) / 2 = 15 and green is (1 + 0.5)
    // / 2 = 0.75. Real and game time agree because the time scale is untouched.
    RunFrames(engine, 2, 0.25);
    EXPECT_FLOAT_EQ(anchored.x, 50.0f);
    EXPECT_FLOAT_EQ(anchored.y, 15.0f);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.g, 0.75f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    RunFrames(engine, 2, 0.25);
    EXPECT_EQ(anchored, engine::math::Vector2(100.0f, 20.0f));
    EXPECT_EQ(tint.a, 0.0f);
}

namespace {

// A waiting frame holds its tween and the tween holds the waiter, so without the teardown's help neither
// would ever be freed.
TEST(TweenTeardown, AFrameStillWaitingForATweenIsFreedWithTheEngine) {
    // Lives inside the coroutine frame, so its destructor reports when that frame is destroyed,
    // whether or not the coroutine was resumed.
    struct Probe {
        bool* freed;
        ~Probe() { *freed = true; }
    };
    // Both flags are declared outside the inner scope because the probe writes during the engine's
    // destruction.
    bool freed = false;
    bool resumed = false;
    {
        Engine engine;
        // Everything comes in as a parameter and is copied into the frame. The lambda object is
        // destroyed before the engine, so captures would be gone while the frame still exists.
        auto wait = [](Tween tween, bool* freedFlag, bool* resumedFlag) -> Task<> {
            Probe probe{freedFlag};
            co_await tween.AsTask();
            *resumedFlag = true;
        };
        // Ten seconds against a tick of 0.1 keeps the coroutine waiting when the scope ends.
        Tween fade = Tweener::Float(0.0f, 1.0f, 10.0f, nullptr);
        wait(fade, &freed, &resumed).Forget();
        engine.Tick(0.1);
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(freed);
    EXPECT_FALSE(resumed); // let go, not resumed: nothing runs after the engine
}

} // namespace
