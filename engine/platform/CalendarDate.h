#pragma once
// A day on the calendar of some time zone: which day it is for the player, not a moment.

#include <compare>

namespace engine::platform {

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    constexpr auto operator<=>(const CalendarDate&) const = default;
};

} // namespace engine::platform
