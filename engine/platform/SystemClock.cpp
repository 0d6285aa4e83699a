#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine::platform {

std::chrono::minutes SystemClock::UtcOffsetAt(TimePoint moment) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // Read the local fields back as if they were UTC: the difference is the zone's offset. This works
    // where tm has no gmtoff field.
    using namespace std::chrono;
    const sys_days day = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    const auto asUtc =
        day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
    return duration_cast<minutes>(asUtc - floor<std::chrono::seconds>(moment));
}

} // namespace engine::platform
