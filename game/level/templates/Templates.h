#pragma once
// The game's object templates by the names level configs use: "Stone" is templates/Stone.json. The
// game's component types are registered before the first template loads. Inside a level, its parts
// use LevelTemplates, which the characters may include.

#include <memory>
#include <string>

namespace engine::scene {
class ObjectTemplate;
}

class Templates final {
public:
    Templates() = delete;

    // Null for an empty name, and for a template that cannot be loaded, which is logged as an error.
    static std::shared_ptr<const engine::scene::ObjectTemplate> Find(const std::string& name);
    // Throws AssetError (level checker, tests).
    static std::shared_ptr<const engine::scene::ObjectTemplate> Load(const std::string& name);
};
