#pragma once
// Interface timings and colours, one asset for the whole run (resource "UIConfig"). Every window fade
// and most interface tweens take uiFadeTime, so screens stay in step when the authors retune it.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string_view>

class UIConfig final {
public:
    static constexpr std::string_view ResourcePath = "UIConfig";

    float uiFadeTime = 0.3f;                                          // seconds
    engine::math::Color halfTransparentColor{1.0f, 1.0f, 1.0f, 0.5f}; // title of an unselected tab
    engine::math::Color grayBackgroundColor{0.5f, 0.5f, 0.5f, 1.0f};  // behind the shop and the settings
    float delayBetweenTutorialClicks = 0.5f;                          // seconds
    float toastTime = 2.0f;                                           // seconds a toast stays fully shown
    // Canvas units the screens are laid out in: a phone held in landscape.
    engine::math::Vector2 referenceResolution{1920.0f, 1080.0f};
    // A pad that can rumbles this hard (0..1) for this long when the pig is hit.
    float hitRumbleStrength = 0.6f;
    float hitRumbleSeconds = 0.25f;

    // Loaded on first use. An asset that cannot be read is logged and the defaults above are used,
    // so the interface still opens and closes.
    static const UIConfig& I();
    // Replaces the loaded asset (tests, a debug tool); null makes the next I() load it again.
    static void SetInstance(std::shared_ptr<const UIConfig> config);

    template <class V> void Describe(V& v) {
        v("uiFadeTime", uiFadeTime);
        v("halfTransparentColor", halfTransparentColor);
        v("grayBackgroundColor", grayBackgroundColor);
        v("delayBetweenTutorialClicks", delayBetweenTutorialClicks);
        v("toastTime", toastTime);
        v("referenceResolution", referenceResolution);
        v("hitRumbleStrength", hitRumbleStrength);
        v("hitRumbleSeconds", hitRumbleSeconds);
    }
};
