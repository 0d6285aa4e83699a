#pragma once
// The level-passed screen: the stars won, on a repeated pass or a challenge level, and the way on.
// The level flow wires the continue button (ContinueClicked); the interface manager the others.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"

#include <memory>
#include <vector>

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

class LevelPassedUIController final : public MenuWindow {
public:
    static constexpr float OuterStarSizeOfThree = 78.0f;
    static constexpr float OuterStarScaleOfThree = 0.78f;
    static constexpr float OuterStarSize = 100.0f;

    engine::core::WeakRef<engine::ui::Button> toMainMenuButton;
    engine::core::WeakRef<engine::ui::Button> restartButton;
    engine::core::WeakRef<engine::ui::Button> continueButton;
    std::vector<engine::core::WeakRef<engine::core::GameObject>> stars;
    std::vector<engine::core::WeakRef<engine::ui::Image>> starsRenderers;
    // Distance between the centres of neighbouring stars; the stars shown are centred as a row on their
    // anchor, however many there are. 0 leaves them where the authors put them.
    float starSpacing = 0.0f;
    std::shared_ptr<const engine::render::Sprite> normalStar;
    std::shared_ptr<const engine::render::Sprite> challangeStar;

    // The continue button's click.
    engine::core::Event<> ContinueClicked;

    void Init(bool startOpenedValue = false) override;
    // Shows or hides the continue button's parent.
    void SetContinueButtonActive(bool value);
    bool ContinueButtonActive() const;
    void SetStars(int count, bool isChallange);
    // The count last set.
    int Stars() const { return _stars; }

    void ClickContinue() { ContinueClicked.Raise(); }

private:
    engine::core::ScopedConnection _continue;
    int _stars = 0;
};
