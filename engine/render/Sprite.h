#pragma once
// A region of a texture drawn in the world: its size in world units is the region's size in pixels
// divided by pixels per unit, and the pivot (0..1 of the region, from its lower-left corner) is the
// point that sits on the object's position and that rotation turns about.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine::render {

class Sprite final {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The whole texture, pivot in the centre.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture,
                                                float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                math::Vector2 pivot = {0.5f, 0.5f});
    // `region` in texture pixels, x and y its top-left corner (images count rows from the top).
    // The region is clipped to the texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, math::Rect region,
                                                float pixelsPerUnit = kDefaultPixelsPerUnit,
                                                math::Vector2 pivot = {0.5f, 0.5f});

    // A white square one unit wide: walls, zones and bars are tinted and scaled copies of it.
    static std::shared_ptr<const Sprite> WhiteSquare();

    // Loads through the shared sprite library (see SpriteLibrary::Load).
    static std::shared_ptr<const Sprite> Load(const std::string& resourcePath);

    Sprite(std::shared_ptr<const Texture> texture, math::Rect region, float pixelsPerUnit,
           math::Vector2 pivot);

    const Texture& GetTexture() const { return *_texture; }
    const std::shared_ptr<const Texture>& TexturePtr() const { return _texture; }
    math::Rect Region() const { return _region; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    math::Vector2 Pivot() const { return _pivot; }
    // World units at scale 1.
    math::Vector2 Size() const { return {_region.width / _pixelsPerUnit, _region.height / _pixelsPerUnit}; }

    bool IsPlaceholder() const { return _placeholder; }
    void MarkPlaceholder() { _placeholder = true; }

private:
    std::shared_ptr<const Texture> _texture;
    math::Rect _region;
    float _pixelsPerUnit;
    math::Vector2 _pivot;
    bool _placeholder = false;
};

} // namespace engine::render
