/*
 * Ties a shared texture to a region of it, a scale and a pivot. Both Create overloads, and
 * WhiteSquare through one of them, end in the constructor, which cuts the region to the texture
 * and throws RenderError for a missing texture, a bad scale or an empty region.
 */
#include "engine/render/Sprite.h"

#include "engine/render/RenderError.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Sprite::Sprite(std::shared_ptr<const Texture> texture, math::Rect region, float pixelsPerUnit,
               math::Vector2 pivot)
    : _texture(std::move(texture)), _region(region), _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {
    // The member is tested because the parameter has been moved from and is null by now.
    if (_texture == nullptr) {
        throw RenderError("A sprite needs a texture.");
    }
    // Negated so that NaN, for which the comparison is false, is refused along with 0 and negative
    // values.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        throw RenderError("Sprite of '" + _texture->Name() + "' has pixels per unit " +
                          std::to_string(pixelsPerUnit) + "; it must be above 0.");
    }
    const auto width = static_cast<float>(_texture->Width());
    const auto height = static_cast<float>(_texture->Height());
    const float x0 = std::clamp(region.x, 0.0f, width);
    const float y0 = std::clamp(region.y, 0.0f, height);
    // A region from 50 to 80 on a texture 64 wide is cut to 50 to 64, width 14. The lower bound x0
    // turns a negative width into 0, which is refused below.
    const float x1 = std::clamp(region.XMax(), x0, width);
    const float y1 = std::clamp(region.YMax(), y0, height);
    _region = {x0, y0, x1 - x0, y1 - y0};
    if (_region.width <= 0.0f || _region.height <= 0.0f) {
        throw RenderError("Sprite region lies outside texture '" + _texture->Name() + "'.");
    }
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                             math::Vector2 pivot) {
    // Checked here too, since the texture's size is read before the constructor runs.
    if (texture == nullptr) {
        throw RenderError("A sprite needs a texture.");
    }
    const math::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<const Sprite>(std::move(texture), whole, pixelsPerUnit, pivot);
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, math::Rect region,
                                             float pixelsPerUnit, math::Vector2 pivot) {
    return std::make_shared<const Sprite>(std::move(texture), region, pixelsPerUnit, pivot);
}

std::shared_ptr<const Sprite> Sprite::WhiteSquare() {
    // Several pixels wide, so linear filtering at the edges of a stretched copy stays white inside.
    static const std::shared_ptr<const Sprite> square = Create(Texture::Solid(4, 4, 255, 255, 255), 4.0f);
    return square;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& resourcePath) {
    return SpriteLibrary::Shared().Load(resourcePath);
}

} // namespace engine::render
