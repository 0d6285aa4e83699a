/*
 * Draws the row of stars won on a pass and relays the continue button's click as ContinueClicked.
 * Init hooks the button. SetStars rebuilds the whole row from a count and the kind of level: which
 * stars show, their picture, their place, then the size of the outer ones. Both continue-button
 * methods go through the button's parent, so one reads back what the other set.
 */
#include "game/presentation/ingame/LevelPassedUIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Falls back to the button's own object when it has no parent, and gives null for a missing
// button, which both callers test for.
engine::core::GameObject* ParentOf(engine::ui::Button* button) {
    if (button == nullptr) {
        return nullptr;
    }
    engine::core::GameObject& own = button->GetGameObject();
    return own.Parent() != nullptr ? own.Parent() : &own;
}

} // namespace

void LevelPassedUIController::Init(bool startOpenedValue) {
    MenuWindow::Init(startOpenedValue);
    // Dropped first, so a repeated Init ends with at most one subscription, and with none if the
    // button has gone.
    _continue.Disconnect();
    if (engine::ui::Button* button = continueButton.Get()) {
        _continue = button->onClick.Subscribe([this] { ClickContinue(); });
    }
}

void LevelPassedUIController::SetContinueButtonActive(bool value) {
    if (engine::core::GameObject* parent = ParentOf(continueButton.Get())) {
        parent->SetActive(value);
    }
}

bool LevelPassedUIController::ContinueButtonActive() const {
    const engine::core::GameObject* parent = ParentOf(continueButton.Get());
    return parent != nullptr && parent->ActiveSelf();
}

void LevelPassedUIController::SetStars(int count, bool isChallange) {
    _stars = count;
    // All go dark first, so a lower count than last time leaves no star over.
    for (const auto& star : stars) {
        if (engine::core::GameObject* object = star.Get()) {
            object->SetActive(false);
        }
    }
    // A count of zero or less shows nothing, and one above the number of star objects stops at the
    // last of them.
    for (int i = 0; i < count && static_cast<size_t>(i) < stars.size(); ++i) {
        if (engine::core::GameObject* object = stars[static_cast<size_t>(i)].Get()) {
            object->SetActive(true);
        }
        // The picture list may be shorter than the star list; a star without an entry keeps the
        // sprite it has.
        if (static_cast<size_t>(i) < starsRenderers.size()) {
            if (engine::ui::Image* image = starsRenderers[static_cast<size_t>(i)].Get()) {
                image->sprite = isChallange ? challangeStar : normalStar;
            }
        }
    }
    // One or two stars are centred like three: a row that starts at the left looks like a star is missing.
    if (starSpacing > 0.0f) {
        for (int i = 0; i < count && static_cast<size_t>(i) < stars.size(); ++i) {
            if (engine::core::GameObject* object = stars[static_cast<size_t>(i)].Get()) {
                auto& rect = engine::ui::RectTransform::Of(*object);
                // With a spacing of 100, three stars land at -100, 0 and 100, two at -50 and 50,
                // and a single one at 0.
                rect.anchoredPosition.x =
                    (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * starSpacing;
            }
        }
    }
    // Three stars sit closer: the outer two shrink around the middle one, which keeps its own size.
    const bool three = count == 3;
    // Size and scale multiply: 78 at a scale of 0.78 draws about 61 units wide, against 100 for
    // any other count.
    const float size = three ? OuterStarSizeOfThree : OuterStarSize;
    const float scale = three ? OuterStarScaleOfThree : 1.0f;
    // Written for every count, so that the outer stars get their full size back when three are
    // followed by fewer.
    for (size_t index : {size_t{0}, size_t{2}}) {
        if (index >= stars.size()) {
            continue;
        }
        if (engine::core::GameObject* object = stars[index].Get()) {
            engine::ui::RectTransform::Of(*object).sizeDelta = {size, size};
            object->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }
}
