/*
 * Writes a level's three time limits into their texts and sets the panel's flicker from whether
 * the level was passed.
 */
#include "game/presentation/menu/RequirementsUIController.h"

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/level/contents/LevelConfig.h"

std::string RequirementsUIController::SecondsText(float seconds) {
    return engine::text::Format("{0} s", {seconds});
}

void RequirementsUIController::Init(const LevelConfig& config, bool passed) {
    // Each text is paired with its own limit, so one loop serves all three and a missing text is
    // skipped without shifting the others.
    const std::pair<engine::core::WeakRef<engine::ui::Text>*, float> rows[] = {
        {&star3requirements, config.timeFor3Stars},
        {&star2requirements, config.timeFor2Stars},
        {&star1requirements, config.timeFor1Star}};
    for (const auto& [text, seconds] : rows) {
        if (engine::ui::Text* shown = text->Get()) {
            shown->text = SecondsText(seconds);
        }
    }
    if (auto* animator = GetComponent<engine::anim::Animator>()) {
        animator->SetBool("flicking", !passed);
    }
}
