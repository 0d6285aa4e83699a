#pragma once
// A time display: "mm:ss" (or "h:mm:ss") for the level and tries timers, or the long form with
// localised units ("1 h  5 m") where the authors turn `hmsFormat` on.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/level/timer/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Text;
}

class TimerUI final : public engine::core::Component {
public:
    static constexpr const char* _d = "str_time_d";
    static constexpr const char* _h = "str_time_h";
    static constexpr const char* _m = "str_time_m";
    static constexpr const char* _s = "str_time_s";

    bool hmsFormat = false;
    // Found on the same object when the authors left it unset.
    engine::core::WeakRef<engine::ui::Text> _timerText;

    void SetTimeInSeconds(int64_t seconds);
    void SetTime(TimeSpan time);

    // What SetTime writes, for displays without a text and for tests.
    static std::string FormatTime(TimeSpan time, bool hms);
    const std::string& ShownText() const { return _shown; }

private:
    std::string _shown;
    // The time `_shown` says, in the short form, which does not depend on the language.
    std::optional<TimeSpan> _shownTime;
};
