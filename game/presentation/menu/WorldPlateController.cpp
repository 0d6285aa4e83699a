/*
 * Writes a world plate's progress texts and switches its lock and coming-soon text. The lock has
 * no flag of its own: Locked reads back the active state of the icon that SetLocked changed.
 */
#include "game/presentation/menu/WorldPlateController.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"

std::string WorldPlateController::PercentText(float percent) {
    return engine::text::Format("{0:0.}<voffset=0.12em><size=20>%</size></voffset>", {percent});
}

void WorldPlateController::SetLocalProgress(int starsNormal, int starsChallange, int max) {
    if (engine::ui::Text* text = localProgressText.Get()) {
        // max counts the stars of one variant, so both together can reach twice that: 10 normal
        // and 5 challenge stars with max 30 give 1500 / 60 = 25. A max of 0 shows 0.
        const float percent =
            max > 0 ? static_cast<float>(starsNormal + starsChallange) * 100.0f / static_cast<float>(2 * max)
                    : 0.0f;
        text->text = PercentText(percent);
    }
}

// Unlike the local progress, max is taken here as the full total and is not doubled.
void WorldPlateController::SetGlobalProgress(int stars, int max) {
    if (engine::ui::Text* text = globalProgressText.Get()) {
        text->text =
            PercentText(max > 0 ? static_cast<float>(stars) * 100.0f / static_cast<float>(max) : 0.0f);
    }
}

void WorldPlateController::SetLocked(bool value) {
    if (engine::core::GameObject* lock = lockIcon.Get()) {
        lock->SetActive(value);
    }
}

// A plate without a lock icon counts as unlocked, whatever was passed to SetLocked.
bool WorldPlateController::Locked() const {
    const engine::core::GameObject* lock = lockIcon.Get();
    return lock != nullptr && lock->ActiveSelf();
}

void WorldPlateController::SetComingSoon(bool value) {
    if (engine::ui::Text* text = comingSoonText.Get()) {
        text->GetGameObject().SetActive(value);
    }
    if (engine::ui::Text* text = localProgressText.Get()) {
        text->GetGameObject().SetActive(!value);
    }
}
