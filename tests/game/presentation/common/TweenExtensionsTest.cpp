/*
 * Checks how a tween wrapped as a Task<bool> ends: with true when it plays out, and with
 * OperationCanceledException when it is killed, when its token is cancelled or when there is no
 * tween behind it. Three equal tweens run on one engine clock, so the only difference between them
 * is how each one is stopped.
 */
#include "game/presentation/common/TweenExtensions.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

using engine::async::CancellationTokenSource;
using engine::async::OperationCanceledException;
using engine::async::Task;
using engine::core::Engine;
using engine::tween::Tween;
using engine::tween::Tweener;

TEST(TweenExtensions, TrueOnCompletionCancelledOnKillOrToken) {
    Engine engine;
    Tween completes = Tweener::Float(0.0f, 1.0f, 0.5f, nullptr);
    Tween killed = Tweener::Float(0.0f, 1.0f, 0.5f, nullptr);
    Tween cancelled = Tweener::Float(0.0f, 1.0f, 0.5f, nullptr);
    CancellationTokenSource source;
    Task<bool> done = TweenExtensions::AsTask(completes);
    Task<bool> kill = TweenExtensions::AsTask(killed);
    Task<bool> cancel = TweenExtensions::AsTask(cancelled, source.Token());

    // Half of the 0.5 s duration, so all three are still running when one is killed and another's
    // token is cancelled.
    engine.Tick(0.25);
    killed.Kill();
    source.Cancel();
    engine.Tick(0.25);
    EXPECT_FALSE(cancelled.IsActive()) << "cancelling kills the tween";
    EXPECT_FALSE(cancelled.IsComplete());
    engine.Tick(0.25);

    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(done.Result());
    EXPECT_TRUE(kill.IsFaulted());
    EXPECT_THROW(kill.Result(), OperationCanceledException);
    EXPECT_TRUE(cancel.IsFaulted());
    EXPECT_THROW(cancel.Result(), OperationCanceledException);

    // A default-constructed Tween has nothing to play, so its task must already throw with no tick
    // in between.
    Task<bool> empty = TweenExtensions::AsTask(Tween());
    EXPECT_THROW(empty.Result(), OperationCanceledException);
}
