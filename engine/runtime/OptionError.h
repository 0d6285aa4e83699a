#pragma once
// A command line the game can't run with; the message says which argument and why.

#include <stdexcept>
#include <string>

namespace engine::runtime {

class OptionError final : public std::runtime_error {
public:
    explicit OptionError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::runtime
