#pragma once
// A sprite, or a flat colour when there is none, stretched over the rectangle. A Filled image shows
// only `fillAmount` of itself (0..1, clamped when drawn), cut horizontally or vertically from its
// origin: progress bars, cooldowns.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
// Horizontal fills grow from Left (0) or Right (1); vertical ones from Bottom (0) or Top (1).
enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

class Image final : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<const render::Sprite> sprite; // null: a flat colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
    float fillAmount = 1.0f;

    // The fill actually drawn.
    float ClampedFillAmount() const;

    void Draw(render::RenderContext& context, const UIDrawState& state) override;

    // The sprite's own size in pixels is its preferred size in canvas units.
    float PreferredWidth() override;
    float PreferredHeight() override;
};

} // namespace engine::ui
