#pragma once
// Drawing could not be set up or an image could not be read or written (no display, bad file).

#include <stdexcept>
#include <string>

namespace engine::render {

class RenderError final : public std::runtime_error {
public:
    explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::render
