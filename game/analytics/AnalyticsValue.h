#pragma once
// A parameter of an analytics event as the game writes it. The service takes 32-bit integers, floats of
// 32 or 64 bits and texts; the other kinds exist so that a wrong one fails loudly, not silently.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

using AnalyticsValue = std::variant<int32_t, float, double, std::string, bool, int64_t>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;
