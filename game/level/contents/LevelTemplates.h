#pragma once
// Templates that a level's own parts instantiate (a bomb, a stone, a key, a ray), by the names level
// configs use: "Stone" is templates/Stone.json. The game's component types are registered by then,
// since the level itself came from a template; elsewhere Templates registers them first.

#include <memory>
#include <string>

namespace engine::scene {
class ObjectTemplate;
}

class LevelTemplates final {
public:
    LevelTemplates() = delete;

    // Null for an empty name, and for a template that cannot be loaded, which is logged as an error.
    static std::shared_ptr<const engine::scene::ObjectTemplate> Find(const std::string& name);
    static std::string ResourcePath(const std::string& name) { return "templates/" + name; }
};
