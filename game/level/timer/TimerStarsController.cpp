/*
 * Gives the star icons their sprite and fill, skipping icons that are not there.
 */
#include "game/level/timer/TimerStarsController.h"

#include "engine/ui/Image.h"

void TimerStarsController::Init(bool isChallange) {
    const auto& sprite = isChallange ? challangeStarFill : normalStarFill;
    for (const auto* star : {&star1, &star2, &star3}) {
        if (engine::ui::Image* image = star->Get()) {
            image->sprite = sprite;
        }
    }
}

void TimerStarsController::Reset() {
    SetStar1Fill(1.0f);
    SetStar2Fill(1.0f);
    SetStar3Fill(1.0f);
}

void TimerStarsController::SetFill(const engine::core::WeakRef<engine::ui::Image>& star, float amount) {
    // The star is recognised by address, so callers must pass the member itself; a copy would be
    // taken for the third star.
    const int index = &star == &star1 ? 0 : &star == &star2 ? 1 : 2;
    _fills[index] = amount;
    if (engine::ui::Image* image = star.Get()) {
        image->fillAmount = amount;
    }
}
