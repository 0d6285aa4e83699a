#pragma once
// Tweens of interface properties. Each is owned by the component it animates (it dies quietly with
// it) and targeted at it, so TweenSystem::Current().CompleteAll(&group) finishes every tween of that
// group at once (a window that opens while it is still fading out). Times follow the tween's own
// setting: call SetUpdate(TweenTime::Real) for tweens that must run while the game is paused.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Text;

class UITweens final {
public:
    static tween::Tween DOAnchorPos(RectTransform& rect, math::Vector2 endValue, float duration);
    static tween::Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration);
    static tween::Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration);
    static tween::Tween DOSizeDelta(RectTransform& rect, math::Vector2 endValue, float duration);
    static tween::Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
    static tween::Tween DOFade(Graphic& graphic, float endAlpha, float duration);
    static tween::Tween DOColor(Graphic& graphic, math::Color endValue, float duration);
    static tween::Tween DOFontSize(Text& text, float endSize, float duration);
    static tween::Tween DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration);
};

} // namespace engine::ui
