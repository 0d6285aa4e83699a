#pragma once
// The game's scenes by name. A builder fills a new, empty scene by code (from content); while it runs
// that scene is the active one, so plain GameObject::Create puts objects into it.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::core {
class Scene;
}

namespace engine::scene {

class SceneRegistry final {
public:
    using Builder = std::function<void(core::Scene&)>;

    // Registering a name again replaces its builder. Throws std::invalid_argument for an empty name
    // or an empty builder.
    void Register(const std::string& name, Builder builder);
    bool Unregister(const std::string& name);
    bool Contains(const std::string& name) const { return _builders.count(name) != 0; }
    // Null when the name is not registered.
    const Builder* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> _builders;
};

} // namespace engine::scene
