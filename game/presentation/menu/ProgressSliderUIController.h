#pragma once
// A world map's progress bar: the curved slider on its object and the percentage written beside it.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace engine::ui {
class Text;
}
class CurvedSliderUI;

class ProgressSliderUIController final : public engine::core::Component {
public:
    // A full bar reads "99%", for bars whose last percent the authors keep for something still to come.
    bool percent99mode = false;

    void Init(int count, int max);
    // The slider on this object, and the first text below it.
    CurvedSliderUI* Slider();
    engine::ui::Text* Label();

    static std::string PercentText(float fraction, bool percent99mode);

private:
    engine::core::WeakRef<CurvedSliderUI> _slider;
    engine::core::WeakRef<engine::ui::Text> _text;
};
