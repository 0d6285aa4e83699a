#pragma once
// The time display's warning in the last tenth of a level: its animator's "flicking" clip calls FlickOn
// and FlickOff in turn, and the digits swell and take the warning colour, then return to their own
// look. Size and colour both change, so the warning does not rest on colour alone.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <optional>

class TimerFlicker final : public engine::core::Component {
public:
    // Reads 5:1 against the HUD's dark pill.
    engine::math::Color warningColor{1.0f, 0.42f, 0.38f, 1.0f};
    float warningScale = 1.15f;

    void FlickOn();
    void FlickOff();
    bool Lit() const { return _lit; }

protected:
    void Awake() override;

private:
    std::optional<engine::math::Color> _ownColor;
    bool _lit = false;
};
