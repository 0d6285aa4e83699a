#pragma once
// Content that cannot be used: missing, not JSON, or not the shape its record expects. The message
// names the file (as a resource path) and, for a record, the field, so an author can fix it.

#include <stdexcept>
#include <string>

namespace engine::assets {

class AssetError final : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::assets
