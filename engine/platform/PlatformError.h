#pragma once
// A device service that could not do its work (store unreadable, folder not creatable, no strong random).

#include <stdexcept>
#include <string>

namespace engine::platform {

class PlatformError final : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::platform
