#pragma once
// A scene that is not registered, not loaded, or whose builder failed.

#include <stdexcept>
#include <string>

namespace engine::scene {

class SceneLoadError : public std::runtime_error {
public:
    explicit SceneLoadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::scene
