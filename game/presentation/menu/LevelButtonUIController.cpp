/*
 * Turns one level's save into the look of its button and reports which star row is showing. Init
 * can run again with a newer save: it sets each look afresh, except that challangeMode, once on,
 * stays on.
 */
#include "game/presentation/menu/LevelButtonUIController.h"

#include "engine/ui/Image.h"
#include "game/presentation/common/PosNegButton.h"
#include "game/presentation/localisation/Localizable.h"

#include <array>

void LevelButtonUIController::Init(const LevelSave& save, int number) {
    const bool passed = save.normalStars > 0;
    if (PosNegButton* pos = button.Get()) {
        pos->SetClickable(save.normalAvailable);
        pos->positive = passed;
    }
    if (engine::ui::Image* image = face.Get()) {
        image->sprite = passed ? positiveSprite : negativeSprite;
    }
    if (engine::core::GameObject* lock = lockIcon.Get()) {
        lock->SetActive(!save.normalAvailable);
    }
    // Not cleared here: a button already in challenge mode whose save has no challenge stars shows
    // no row.
    if (save.challangeStars > 0) {
        challangeMode = true;
    }
    if (Localizable* text = levelTextObject.Get()) {
        text->UpdateKey(_levelKey);
        text->UpdateParams({static_cast<int64_t>(number)});
        text->GetGameObject().SetActive(passed);
    }

    // Normal rows sit at 0 to 3 and challenge rows at 4 to 6, so 2 challenge stars pick rows[3 +
    // 2], star2Challange.
    const std::array<engine::core::WeakRef<engine::core::GameObject>*, 7> rows = {
        &star0, &star1, &star2, &star3, &star1Challange, &star2Challange, &star3Challange};
    engine::core::GameObject* shown = nullptr;
    if (!challangeMode) {
        if (save.normalStars >= 0 && save.normalStars <= 3) {
            shown = rows[static_cast<size_t>(save.normalStars)]->Get();
        }
    } else if (save.challangeStars >= 1 && save.challangeStars <= 3) {
        shown = rows[3 + static_cast<size_t>(save.challangeStars)]->Get();
    }
    // A star count out of range leaves `shown` null, and then each row present is switched off.
    for (auto* row : rows) {
        if (engine::core::GameObject* object = row->Get()) {
            object->SetActive(object == shown);
        }
    }
}

engine::core::GameObject* LevelButtonUIController::ShownStarRow() const {
    for (const auto* row :
         {&star0, &star1, &star2, &star3, &star1Challange, &star2Challange, &star3Challange}) {
        if (engine::core::GameObject* object = row->Get(); object != nullptr && object->ActiveSelf()) {
            return object;
        }
    }
    return nullptr;
}
