/*
 * Turns a float into a double by printing its shortest round-trip digits and parsing them back;
 * NaN and infinities are cast directly.
 */
#include "engine/text/FormatArg.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::text {

FormatArg::FormatArg(float value) {
    if (!std::isfinite(value)) {
        _value = static_cast<double>(value);
        return;
    }
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = static_cast<double>(value);
    std::from_chars(buffer.data(), written.ptr, widened);
    _value = widened;
}

} // namespace engine::text
