#pragma once
// Text in the world, centred on the object's position. `fontSize` is the em height in world units,
// scaled by the object's y scale.

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace engine::render {

class TextRenderer final : public Renderer {
public:
    std::string text;
    float fontSize = 0.5f;
    math::Color color = math::Color::White();
    std::shared_ptr<Font> font; // null: the default font

    void Draw(RenderContext& context, const Camera& camera) override;
};

} // namespace engine::render
