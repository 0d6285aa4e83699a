#pragma once
// A tape that cannot be read or written: missing, truncated, garbled, or from a newer format.

#include <stdexcept>
#include <string>

class ReplayError final : public std::runtime_error {
public:
    explicit ReplayError(const std::string& message) : std::runtime_error(message) {}
};
