#include "game/presentation/gallery/UIGalleryDirector.h"

#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/async/WaitUntil.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTime.h"
#include "engine/ui/UITweens.h"

using engine::async::Routine;
using engine::async::WaitForSecondsRealtime;
using engine::async::WaitUntil;

void UIGalleryDirector::Start() {
    if (!windows.empty()) {
        StartRoutine(CycleWindows());
    }
    if (toasts && !toastKeys.empty()) {
        StartRoutine(PlayToasts());
    }
    if (scroll) {
        StartRoutine(SwayScroll());
    }
}

void UIGalleryDirector::OnDestroy() {
    if (engine::core::GameObject* root = ownedToastRoot.Get()) {
        engine::core::GameObject::Destroy(root);
    }
}

// One window at a time goes out and comes back, so most of them are always on show.
Routine UIGalleryDirector::CycleWindows() {
    for (size_t next = 0;; next = (next + 1) % windows.size()) {
        co_await WaitForSecondsRealtime(windowInterval);
        if (MenuWindow* window = windows[next].Get()) {
            window->Close();
        }
        co_await WaitForSecondsRealtime(windowInterval);
        if (MenuWindow* window = windows[next].Get()) {
            window->Open();
        }
    }
}

Routine UIGalleryDirector::PlayToasts() {
    for (size_t next = 0;; next = (next + 1) % toastKeys.size()) {
        ToastManager* manager = toasts.Get();
        if (manager == nullptr) {
            co_return;
        }
        // Every other toast is an error one, so both looks are seen.
        manager->PlayLocalizedToast(toastKeys[next], next % 2 == 0 ? Toast::Type::Info : Toast::Type::Error);
        co_await WaitUntil([this] { return !toasts || (!toasts->Playing() && toasts->QueuedCount() == 0); });
        co_await WaitForSecondsRealtime(toastPause);
    }
}

Routine UIGalleryDirector::SwayScroll() {
    for (float end = 1.0f;; end = 1.0f - end) {
        if (!scroll) {
            co_return;
        }
        engine::tween::Tween sway =
            engine::ui::UITweens::DOHorizontalNormalizedPos(*scroll, end, scrollSeconds)
                .SetEase(engine::tween::Ease::InOutSine)
                .SetUpdate(engine::tween::TweenTime::Real);
        co_await sway.AsTask();
        // A rest at each end; it also keeps a scroll view that cannot move from spinning in one frame.
        co_await WaitForSecondsRealtime(scrollPause);
    }
}
