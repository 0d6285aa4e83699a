/*
 * Works out where a sprite lands on the frame and draws it there. Place does the geometry for both
 * MayDraw, which keeps just the yes or no, and Draw, which hands the placement to the device, so
 * the two agree. Assigning the sprite slot leads to SpriteChanged, which passes the news to
 * SpriteIndex through the notice.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::render {
namespace {

// Whether any of `dest`, turned by `angle` degrees clockwise about `pivot` (from its top-left), lies on
// a frame of this size: the turned corners' bounds against the frame.
bool OnScreen(const math::Rect& dest, float angle, math::Vector2 pivot, float width, float height) {
    float minX = dest.x;
    float minY = dest.y;
    float maxX = dest.x + dest.width;
    float maxY = dest.y + dest.height;
    // Whole turns leave the rectangle as it is, so the corners need no turning.
    if (std::fmod(angle, 360.0f) != 0.0f) {
        const float radians = angle * 0.017453292f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const math::Vector2 about{dest.x + pivot.x, dest.y + pivot.y};
        minX = minY = std::numeric_limits<float>::infinity();
        maxX = maxY = -std::numeric_limits<float>::infinity();
        for (const math::Vector2 corner :
             {math::Vector2{dest.x, dest.y}, math::Vector2{dest.x + dest.width, dest.y},
              math::Vector2{dest.x, dest.y + dest.height},
              math::Vector2{dest.x + dest.width, dest.y + dest.height}}) {
            // With y down this turns clockwise: at 90 degrees a corner at (1, 0) from the pivot
            // goes to (0, 1), below it.
            const math::Vector2 d{corner.x - about.x, corner.y - about.y};
            const float x = about.x + d.x * c - d.y * s;
            const float y = about.y + d.x * s + d.y * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // Merely touching an edge counts as off the frame. The bounds can overlap the frame where the
    // turned sprite itself does not, so true means it may show.
    return maxX > 0.0f && maxY > 0.0f && minX < width && minY < height;
}

} // namespace

// Keeps TakeSpriteChanges from listing a renderer that no longer exists.
SpriteRenderer::~SpriteRenderer() {
    _spriteNotice.Forget(this);
}

void SpriteRenderer::HearNextSpriteChange() const {
    _spriteNotice.Ask();
}

std::vector<const SpriteRenderer*> SpriteRenderer::TakeSpriteChanges() {
    return core::ChangeNotice<SpriteRenderer>::Take(&SpriteRenderer::_spriteNotice);
}

// Runs on every assignment of a pointer to the slot, even when it is the same sprite again.
void SpriteRenderer::SpriteChanged() {
    _spriteNotice.Tell(this);
}

math::Vector2 SpriteRenderer::WorldSize() const {
    if (sprite == nullptr) {
        return {};
    }
    const math::Vector3 scale = GetTransform().LossyScale();
    const math::Vector2 size = sprite->Size();
    // A negative scale mirrors but doesn't shrink, so sizes use its magnitude.
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool SpriteRenderer::Place(const RenderContext& context, const Camera& camera, Placement& placement) const {
    if (sprite == nullptr || color.a <= 0.0f) {
        return false;
    }
    const core::Transform& transform = GetTransform();
    const math::Vector3 scale = transform.LossyScale();
    const float pixelsPerUnit = camera.PixelsPerUnit();
    const math::Vector2 size = WorldSize() * pixelsPerUnit;
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return false;
    }
    // Where the object's position, and so the sprite's pivot, falls on the frame; not the middle
    // of the sprite unless the pivot is.
    const math::Vector2 centre = camera.WorldToDrawn(transform.Position());
    // A flip and a negative scale cancel each other out.
    placement.mirrorX = flipX != (scale.x < 0.0f);
    placement.mirrorY = flipY != (scale.y < 0.0f);
    const math::Vector2 pivot = sprite->Pivot();
    // The pivot counts from the bottom of the sprite, the screen from the top; mirroring moves it.
    const float pivotX = (placement.mirrorX ? 1.0f - pivot.x : pivot.x) * size.x;
    // For pivot y 0.25 and a height of 80, the pivot is 60 from the top, or 20 when mirrored.
    const float pivotY = (placement.mirrorY ? pivot.y : 1.0f - pivot.y) * size.y;
    placement.pivot = {pivotX, pivotY};
    // Set back by the pivot, so that the pivot lands on the object's position.
    placement.dest = math::Rect(centre.x - pivotX, centre.y - pivotY, size.x, size.y);
    // World rotation is counter-clockwise with y up, which on a y-down screen is clockwise negative.
    placement.angle = -transform.Rotation();
    return OnScreen(placement.dest, placement.angle, placement.pivot, static_cast<float>(context.Width()),
                    static_cast<float>(context.Height()));
}

bool SpriteRenderer::MayDraw(const RenderContext& context, const Camera& camera) const {
    Placement placement;
    return Place(context, camera, placement);
}

void SpriteRenderer::Draw(RenderContext& context, const Camera& camera) {
    Placement placement;
    if (!Place(context, camera, placement)) {
        return;
    }
    context.Device().DrawTexture(sprite->GetTexture(), sprite->Region(), placement.dest, color,
                                 placement.angle, placement.pivot, placement.mirrorX, placement.mirrorY);
}

} // namespace engine::render
