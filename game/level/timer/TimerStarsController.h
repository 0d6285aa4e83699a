#pragma once
// The HUD's three star icons: each is a filled image whose fill shows how much of that star the time
// left still earns.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <memory>

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}

class TimerStarsController final : public engine::core::Component {
public:
    engine::core::WeakRef<engine::ui::Image> star1;
    engine::core::WeakRef<engine::ui::Image> star2;
    engine::core::WeakRef<engine::ui::Image> star3;
    std::shared_ptr<const engine::render::Sprite> normalStarFill;
    std::shared_ptr<const engine::render::Sprite> challangeStarFill;

    void Init(bool isChallange);
    void Reset();
    void SetStar1Fill(float amount) { SetFill(star1, amount); }
    void SetStar2Fill(float amount) { SetFill(star2, amount); }
    void SetStar3Fill(float amount) { SetFill(star3, amount); }

    // The fills last given, whether or not an icon is there to show them.
    float Star1Fill() const { return _fills[0]; }
    float Star2Fill() const { return _fills[1]; }
    float Star3Fill() const { return _fills[2]; }

private:
    void SetFill(const engine::core::WeakRef<engine::ui::Image>& star, float amount);

    float _fills[3] = {1.0f, 1.0f, 1.0f};
};
