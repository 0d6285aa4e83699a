/*
 * Turns a time into text and puts it on the object's Text component. SetTimeInSeconds leads to
 * SetTime, which rebuilds the string through FormatTime only when needed.
 */
#include "game/level/timer/TimerUI.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localization.h"

namespace {

std::string LongPart(int64_t value, const char* unitKey) {
    // Without a localisation instance the key itself stands in for the unit.
    const std::string unit = Localization::HasInstance() ? Localization::Instance().Get(unitKey) : unitKey;
    return engine::text::Format("{0} <size=24>{1}</size=24>  ", {value, unit});
}

} // namespace

std::string TimerUI::FormatTime(TimeSpan time, bool hms) {
    const int64_t days = time.Days();
    const int hours = time.Hours();
    const int minutes = time.Minutes();
    const int seconds = time.Seconds();
    if (!hms) {
        // 75 s gives "01:15" and 3675 s gives "1:01:15".
        if (hours == 0) {
            return engine::text::Format("{0:D2}:{1:D2}", {minutes, seconds});
        }
        return engine::text::Format("{0}:{1:D2}:{2:D2}", {hours, minutes, seconds});
    }
    std::string text;
    if (days > 0) {
        text += LongPart(days, _d);
    }
    // The long form shows at most two units: days with hours, hours with minutes, or minutes with
    // seconds. Exactly one day still shows 0 hours.
    if (hours > 0 || days > 0) {
        text += LongPart(hours, _h);
    }
    if ((hours > 0 || minutes > 0) && days == 0) {
        text += LongPart(minutes, _m);
    }
    if (hours == 0 && days == 0) {
        text += LongPart(seconds, _s);
    }
    return text;
}

void TimerUI::SetTimeInSeconds(int64_t seconds) {
    SetTime(TimeSpan::FromSeconds(seconds));
}

void TimerUI::SetTime(TimeSpan time) {
    // The level's clock sets the same second for a whole second of frames.
    if (hmsFormat || _shownTime != time) {
        _shown = FormatTime(time, hmsFormat);
        // The long form also depends on the localised units, so it is not remembered and is built
        // anew on each call.
        _shownTime = hmsFormat ? std::nullopt : std::optional<TimeSpan>(time);
    }
    if (!_timerText) {
        _timerText = GetComponent<engine::ui::Text>();
    }
    if (engine::ui::Text* text = _timerText.Get()) {
        text->text = _shown;
    }
}
