/*
 * Turns a count out of a maximum into a bar position and a percentage label. Init computes one
 * fraction for both, so 3 of 12 sets the slider to 0.25 and the text to "25%".
 */
#include "game/presentation/menu/ProgressSliderUIController.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/presentation/common/CurvedSliderUI.h"

std::string ProgressSliderUIController::PercentText(float fraction, bool percent99mode) {
    // Comparing with exactly 1 works because a count equal to its maximum divides to exactly 1.
    if (fraction == 1.0f && percent99mode) {
        return "99%";
    }
    return engine::text::FormatReal(static_cast<double>(fraction * 100.0f), "F0") + "%";
}

// Looked up on first use and kept; an empty reference is looked up again on the next call.
CurvedSliderUI* ProgressSliderUIController::Slider() {
    if (!_slider) {
        _slider = GetComponent<CurvedSliderUI>();
    }
    return _slider.Get();
}

engine::ui::Text* ProgressSliderUIController::Label() {
    if (!_text) {
        _text = GetGameObject().GetComponentInChildren<engine::ui::Text>();
    }
    return _text.Get();
}

void ProgressSliderUIController::Init(int count, int max) {
    // No levels: an empty bar rather than a division by zero.
    const float x = max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f;
    if (CurvedSliderUI* slider = Slider()) {
        slider->SetSliderValue(x);
    }
    if (engine::ui::Text* text = Label()) {
        text->text = PercentText(x, percent99mode);
    }
}
