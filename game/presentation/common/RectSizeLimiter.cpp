/*
 * Clamps the size a layout pass has produced and records which axes it set. Changing a limit or
 * enabling the component only requests a rebuild; the clamping itself happens when the pass calls
 * the two layout methods, one per axis.
 */
#include "game/presentation/common/RectSizeLimiter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

using engine::math::Vector2;
using engine::ui::Axis;
using engine::ui::RectTransform;

namespace {

// Closer than this counts as the same value, so that float noise never triggers a rebuild.
constexpr float SameSquaredDistance = 1e-10f;

} // namespace

// The minimum is applied last, so it wins: size 50 with max 100 and min 120 gives 120. Size 80
// with max 100 and min 50 gives none, and the caller leaves the rectangle alone.
std::optional<float> RectSizeLimiter::Limit(float size, float max, float min) {
    float limited = size;
    if (max > 0.0f && limited > max) {
        limited = max;
    }
    if (min > 0.0f && limited < min) {
        limited = min;
    }
    return limited != size ? std::optional<float>(limited) : std::nullopt;
}

void RectSizeLimiter::SetMaxSize(Vector2 value) {
    if ((value - m_maxSize).SqrMagnitude() < SameSquaredDistance) {
        return;
    }
    m_maxSize = value;
    SetDirty();
}

void RectSizeLimiter::SetMinSize(Vector2 value) {
    if ((value - m_minSize).SqrMagnitude() < SameSquaredDistance) {
        return;
    }
    m_minSize = value;
    SetDirty();
}

void RectSizeLimiter::SetLayoutHorizontal() {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    // Cleared first, so an axis limited in an earlier pass does not stay marked once its size
    // fits.
    m_Tracker.width = false;
    if (const std::optional<float> width = Limit(rect.Size().x, m_maxSize.x, m_minSize.x)) {
        rect.SetSizeWithCurrentAnchors(Axis::Horizontal, *width);
        m_Tracker.width = true;
    }
}

void RectSizeLimiter::SetLayoutVertical() {
    RectTransform& rect = RectTransform::Of(GetGameObject());
    m_Tracker.height = false;
    if (const std::optional<float> height = Limit(rect.Size().y, m_maxSize.y, m_minSize.y)) {
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, *height);
        m_Tracker.height = true;
    }
}

void RectSizeLimiter::OnEnable() {
    SetDirty();
}

void RectSizeLimiter::OnDisable() {
    m_Tracker.Clear();
    // Requested directly, because SetDirty drops the request when the component does not count as
    // active and enabled.
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}

void RectSizeLimiter::SetDirty() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}
