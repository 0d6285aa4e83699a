/*
 * Keeps the top bar in step with the tries: their count, the time until the next one and whether
 * the timer shows. Init ends in EnableTries, which copies the present state and then subscribes to
 * changes; DisableTries hides the tries and drops the subscriptions. Apart from that, HideShop and
 * ShowShop close or open the shop button and move the tries to the matching place.
 */
#include "game/presentation/ingame/TopUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/level/timer/TimerUI.h"
#include "game/presentation/common/UIConfig.h"
#include "game/progress/TriesManager.h"

#include <cmath>

// Counts of 3 and 30 read "x 3 / 30", with the x and the slash in small type.
std::string TopUIManager::CountText(int64_t count, int64_t maximum) {
    return engine::text::Format("<size=20>x</size> {0} <size=20>/</size> {1}", {count, maximum});
}

void TopUIManager::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    if (MenuWindow* button = shop.Get()) {
        // Starts open whatever `startOpenedValue` says, which agrees with the place the builder
        // gives the tries.
        button->Init(true);
    }
    // Fetched before EnableTries, whose ShowTimer already sets the animator's flag.
    _animator = GetComponent<engine::anim::Animator>();
    EnableTries();
}

void TopUIManager::EnableTries() {
    if (engine::core::GameObject* object = triesObject.Get()) {
        object->SetActive(true);
    }
    TriesManager* tries = TriesManager::I();
    if (tries == nullptr) {
        engine::core::Log::Warning("No tries manager on enabling tries.");
        return;
    }
    // The events tell only of later changes, so the present values are pushed through the same
    // handlers by hand; without this the bar would stay blank until the next change.
    OnTriesCountChanged(tries->Tries());
    OnTimeUntilRestorationChanged(tries->TimeUntilRestoration());
    ShowTimer(tries->Restoring());
    // Init may run again on the same bar; one subscription each.
    _triesConnections.DisconnectAll();
    _triesConnections += tries->RestoringChanged.Subscribe([this](bool value) { OnRestoringChanged(value); });
    _triesConnections +=
        tries->TriesCountChanged.Subscribe([this](uint32_t value) { OnTriesCountChanged(value); });
    _triesConnections += tries->TimeUntilRestorationChanged.Subscribe(
        [this](float value) { OnTimeUntilRestorationChanged(value); });
}

void TopUIManager::DisableTries() {
    if (engine::core::GameObject* object = triesObject.Get()) {
        object->SetActive(false);
    }
    // Nothing is followed while hidden; EnableTries reads the state afresh and so catches up.
    _triesConnections.DisconnectAll();
}

void TopUIManager::OnRestoringChanged(bool restoring) {
    if (triesTimer) {
        ShowTimer(restoring);
    }
}

void TopUIManager::OnTriesCountChanged(uint32_t count) {
    engine::ui::Text* text = triesCountText.Get();
    if (text == nullptr) {
        return;
    }
    const TriesManager* tries = TriesManager::I();
    const uint32_t maximum = tries != nullptr ? tries->MaxTries() : 0;
    text->text = CountText(count, maximum);
}

void TopUIManager::OnTimeUntilRestorationChanged(float seconds) {
    if (TimerUI* timer = triesTimer.Get()) {
        // Rounded up, so 59.2 seconds read as 60 and 0.2 as 1, and the timer shows 0 only when no
        // time is left.
        timer->SetTimeInSeconds(static_cast<int64_t>(std::ceil(seconds)));
    }
}

void TopUIManager::ShowTimer(bool value) {
    if (engine::anim::Animator* animator = _animator.Get()) {
        animator->SetBool("showTimer", value);
    }
    // Code-built bars have no clip for "showTimer": the timer's object stands for it.
    if (TimerUI* timer = triesTimer.Get()) {
        timer->GetGameObject().SetActive(value);
    }
}

void TopUIManager::MoveTries(float x, bool instantly) {
    engine::ui::RectTransform* rect = triesContainer.Get();
    if (rect == nullptr) {
        return;
    }
    // A slide under way would keep writing x and undo an instant move. Killed rather than
    // completed, it leaves the tries where they are, so a new slide sets off from there without a
    // jump.
    engine::tween::TweenSystem::Current().KillAll(rect);
    if (instantly) {
        rect->anchoredPosition.x = x;
        return;
    }
    engine::ui::UITweens::DOAnchorPosX(*rect, x, UIConfig::I().uiFadeTime)
        .SetUpdate(engine::tween::TweenTime::Real);
}

// The flag goes to the button and the tries alike, so they either both jump or both animate.
void TopUIManager::HideShop(bool instantly) {
    if (MenuWindow* button = shop.Get()) {
        if (instantly) {
            button->CloseInstantly();
        } else {
            button->Close();
        }
    }
    MoveTries(TriesXShopHidden, instantly);
}

void TopUIManager::ShowShop(bool instantly) {
    if (MenuWindow* button = shop.Get()) {
        if (instantly) {
            button->OpenInstantly();
        } else {
            button->Open();
        }
    }
    // The target is a fixed x and not an offset, so repeated calls do not make the tries drift.
    MoveTries(TriesXShopShown, instantly);
}
