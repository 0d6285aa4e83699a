#pragma once
// Awaiting a tween from an asynchronous operation (the loading screen waits for its fades this way).

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

class TweenExtensions final {
public:
    TweenExtensions() = delete;

    // Completes with true when the tween completes; fails with OperationCanceledException when the
    // tween is killed, or when `cancellationToken` is cancelled, which kills the tween without
    // completing it. An empty handle counts as killed: there is nothing that could complete.
    static engine::async::Task<bool> AsTask(engine::tween::Tween tween,
                                            engine::async::CancellationToken cancellationToken = {});
};
