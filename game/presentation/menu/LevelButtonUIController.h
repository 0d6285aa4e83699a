#pragma once
// The face of one level button on a world map: whether it can be pressed, its positive look once the
// level has stars, the level's number once passed, and the one star row that tells how well it went
// (the challenge row once the challenge level has stars).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/progress/LevelSave.h"

#include <memory>

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}
class Localizable;
class PosNegButton;

class LevelButtonUIController final : public engine::core::Component {
public:
    static constexpr const char* _levelKey = "strwp_level";

    engine::core::WeakRef<PosNegButton> button;
    engine::core::WeakRef<Localizable> levelTextObject;
    bool challangeMode = false;
    engine::core::WeakRef<engine::core::GameObject> star0;
    engine::core::WeakRef<engine::core::GameObject> star1;
    engine::core::WeakRef<engine::core::GameObject> star1Challange;
    engine::core::WeakRef<engine::core::GameObject> star2;
    engine::core::WeakRef<engine::core::GameObject> star2Challange;
    engine::core::WeakRef<engine::core::GameObject> star3;
    engine::core::WeakRef<engine::core::GameObject> star3Challange;

    // The button's picture in its positive and negative looks, and the padlock shown while closed.
    engine::core::WeakRef<engine::ui::Image> face;
    std::shared_ptr<const engine::render::Sprite> positiveSprite;
    std::shared_ptr<const engine::render::Sprite> negativeSprite;
    engine::core::WeakRef<engine::core::GameObject> lockIcon;

    void Init(const LevelSave& save, int number);

    // The star row shown now; null when none is.
    engine::core::GameObject* ShownStarRow() const;
};
