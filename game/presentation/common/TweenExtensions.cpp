/*
 * IsComplete is tested after the wait, so a tween that ended without completing surfaces as a
 * cancellation, not as true.
 */
#include "game/presentation/common/TweenExtensions.h"

#include "engine/async/OperationCanceledException.h"

engine::async::Task<bool> TweenExtensions::AsTask(engine::tween::Tween tween,
                                                  engine::async::CancellationToken cancellationToken) {
    co_await tween.AsTask(cancellationToken);
    if (!tween.IsComplete()) {
        throw engine::async::OperationCanceledException();
    }
    co_return true;
}
