/*
 * Builds each tween from a getter, a setter, an end value and a duration, handed to Tweener::To.
 * The lambdas hold the component by reference, so the component's LifeToken goes along to tie the
 * tween to its lifetime. The component is also the target, so tweens of different properties of
 * one component share a target and can be finished together.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

using tween::Tween;
using tween::Tweener;

// Writes both axes at every step, so it would overwrite a DOAnchorPosX or DOAnchorPosY running on
// the same rectangle.
Tween UITweens::DOAnchorPos(RectTransform& rect, math::Vector2 endValue, float duration) {
    return Tweener::To<math::Vector2>([&rect] { return rect.anchoredPosition; },
                                      [&rect](math::Vector2 v) { rect.anchoredPosition = v; }, endValue,
                                      duration, rect.LifeToken())
        .SetTarget(&rect);
}

// One axis only, so that a tween of x and one of y on the same rectangle do not fight.
Tween UITweens::DOAnchorPosX(RectTransform& rect, float endValue, float duration) {
    return Tweener::To<float>([&rect] { return rect.anchoredPosition.x; },
                              [&rect](float x) { rect.anchoredPosition.x = x; }, endValue, duration,
                              rect.LifeToken())
        .SetTarget(&rect);
}

Tween UITweens::DOAnchorPosY(RectTransform& rect, float endValue, float duration) {
    return Tweener::To<float>([&rect] { return rect.anchoredPosition.y; },
                              [&rect](float y) { rect.anchoredPosition.y = y; }, endValue, duration,
                              rect.LifeToken())
        .SetTarget(&rect);
}

// Animates sizeDelta, not the final size in pixels.
Tween UITweens::DOSizeDelta(RectTransform& rect, math::Vector2 endValue, float duration) {
    return Tweener::To<math::Vector2>([&rect] { return rect.sizeDelta; },
                                      [&rect](math::Vector2 v) { rect.sizeDelta = v; }, endValue, duration,
                                      rect.LifeToken())
        .SetTarget(&rect);
}

// Goes through Alpha and SetAlpha, where the graphic's fade below writes its colour field
// directly.
Tween UITweens::DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return Tweener::To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
                              endAlpha, duration, group.LifeToken())
        .SetTarget(&group);
}

// Touches only the alpha channel, so red, green and blue can be changed meanwhile without being
// overwritten.
Tween UITweens::DOFade(Graphic& graphic, float endAlpha, float duration) {
    return Tweener::To<float>([&graphic] { return graphic.color.a; },
                              [&graphic](float a) { graphic.color.a = a; }, endAlpha, duration,
                              graphic.LifeToken())
        .SetTarget(&graphic);
}

// Writes the whole colour, alpha included: run beside a DOFade on the same graphic, the two would
// overwrite each other's alpha.
Tween UITweens::DOColor(Graphic& graphic, math::Color endValue, float duration) {
    return Tweener::To<math::Color>([&graphic] { return graphic.color; },
                                    [&graphic](math::Color c) { graphic.color = c; }, endValue, duration,
                                    graphic.LifeToken())
        .SetTarget(&graphic);
}

// Animates fontSize before the interface text size is applied: at a size scale of 1.5, an end size
// of 40 is drawn at 60 unless bestFit shrinks it. Each new size also means a new layout when the
// text is drawn.
Tween UITweens::DOFontSize(Text& text, float endSize, float duration) {
    return Tweener::To<float>([&text] { return text.fontSize; },
                              [&text](float size) { text.fontSize = size; }, endSize, duration,
                              text.LifeToken())
        .SetTarget(&text);
}

// Reads and writes through the scroll view's own accessors, so the end value is a normalized
// position, not a distance in canvas units.
Tween UITweens::DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    return Tweener::To<float>([&scroll] { return scroll.HorizontalNormalizedPosition(); },
                              [&scroll](float t) { scroll.SetHorizontalNormalizedPosition(t); }, endValue,
                              duration, scroll.LifeToken())
        .SetTarget(&scroll);
}

} // namespace engine::ui
