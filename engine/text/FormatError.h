#pragma once
// A composite format pattern or a format specifier that cannot be applied: an unmatched brace, an
// argument index past the arguments given, a numeric format that does not fit the value.

#include <stdexcept>
#include <string>

namespace engine::text {

class FormatError final : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::text
