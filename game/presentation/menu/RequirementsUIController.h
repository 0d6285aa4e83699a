#pragma once
// The star times of one level variant on the level window: the seconds left that earn three, two and
// one star. It flickers (its animator's "flicking") until that variant has been passed.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace engine::ui {
class Text;
}
struct LevelConfig;

class RequirementsUIController final : public engine::core::Component {
public:
    engine::core::WeakRef<engine::ui::Text> star3requirements;
    engine::core::WeakRef<engine::ui::Text> star2requirements;
    engine::core::WeakRef<engine::ui::Text> star1requirements;

    void Init(const LevelConfig& config, bool passed);

    // "{0} s" with the seconds as a float prints itself.
    static std::string SecondsText(float seconds);
};
