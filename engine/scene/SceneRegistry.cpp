/*
 * Keeps scene builders in a map sorted by name, turning away empty names and empty builders so
 * that what Find returns can be called.
 */
#include "engine/scene/SceneRegistry.h"

#include <stdexcept>

namespace engine::scene {

void SceneRegistry::Register(const std::string& name, Builder builder) {
    if (name.empty()) {
        throw std::invalid_argument("A scene needs a name");
    }
    if (!builder) {
        throw std::invalid_argument("Scene \"" + name + "\" needs a builder");
    }
    _builders[name] = std::move(builder);
}

bool SceneRegistry::Unregister(const std::string& name) {
    return _builders.erase(name) != 0;
}

// The pointer leads into the map: Unregister leaves it dangling and Register swaps the builder
// behind it, so copy the builder before running it.
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) const {
    auto it = _builders.find(name);
    return it != _builders.end() ? &it->second : nullptr;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, builder] : _builders) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine::scene
