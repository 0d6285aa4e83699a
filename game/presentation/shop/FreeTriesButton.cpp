/*
 * Trades the day's free restores for batches of tries and keeps the button's look matched to what
 * is left. Update polls the tries manager and redraws only on a change. OnClick checks the
 * restores, then the connection, and consumes a restore before granting its batch.
 */
#include "game/presentation/shop/FreeTriesButton.h"

#include "engine/platform/InternetReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/GlobalManager.h"
#include "game/presentation/common/ToastManager.h"
#include "game/progress/TriesManager.h"

// Prefers the button's own toast manager, then the global one; with neither, the message is
// dropped silently.
void FreeTriesButton::PlayToast(const char* key, bool error) {
    ToastManager* toasts = toastManager.Get();
    if (toasts == nullptr) {
        GlobalManager* global = GlobalManager::Instance();
        toasts = global != nullptr ? global->ToastManager() : nullptr;
    }
    if (toasts != nullptr) {
        toasts->PlayLocalizedToast(key, error ? Toast::Type::Error : Toast::Type::Info);
    }
}

bool FreeTriesButton::FreeRestorsLeft() {
    const TriesManager* tries = TriesManager::I();
    return tries != nullptr && tries->FreeTryRestorsLeft() > 0;
}

void FreeTriesButton::Start() {
    if (!button) {
        button = GetComponent<engine::ui::Button>();
    }
    if (engine::ui::Button* own = button.Get()) {
        _click = own->onClick.Subscribe([this] { OnClick(); });
    }
    interactable = FreeRestorsLeft();
    SetExhaustedLook(!interactable);
}

void FreeTriesButton::Update() {
    interactable = FreeRestorsLeft();
    // The two flags are normally opposites, so equal values mean the look is stale. After a refill
    // both are true, and the exhausted look is cleared once.
    if (_exhausted == interactable) {
        SetExhaustedLook(!interactable);
    }
}

void FreeTriesButton::OnClick() {
    Clicked.Raise();
    if (!interactable) {
        return;
    }
    engine::platform::InternetReachability& internet =
        reachability != nullptr ? *reachability : engine::platform::InternetReachability::Current();
    if (!internet.IsReachable()) {
        PlayToast("str_toast_check_connection", true);
        return;
    }
    TriesManager* tries = TriesManager::I();
    // Asked again because `interactable` dates from the last Update and the count may have changed
    // since.
    if (tries != nullptr && tries->FreeTryRestorsLeft() > 0) {
        // Tries are granted only if a restore was really consumed: 4 tries and a batch of 3 make
        // 7.
        if (tries->ConsumeFreeRestor()) {
            // A batch may take the tries past the maximum.
            tries->SetTriesCount(tries->Tries() + tries->Config().triesPerFreeRestorationVideo);
            PlayToast("str_toast_added_tries", false);
        }
        SetExhaustedLook(tries->FreeTryRestorsLeft() == 0);
    }
}

void FreeTriesButton::SetExhaustedLook(bool value) {
    _exhausted = value;
    if (engine::core::GameObject* overlay = grayscaleOverlay.Get()) {
        overlay->SetActive(value);
    }
    const float alpha = value ? ExhaustedAlpha : 1.0f;
    if (engine::ui::CanvasGroup* group = groupFader.Get()) {
        group->SetAlpha(alpha);
    }
    for (const auto& graphic : graphics) {
        if (engine::ui::Graphic* shown = graphic.Get()) {
            // Only alpha is touched, so each graphic keeps its own colour.
            shown->color.a = alpha;
        }
    }
    if (engine::core::GameObject* mark = checkMark.Get()) {
        mark->SetActive(value);
    }
}
