#pragma once
// One object of a template as read from its file: where it sits under its parent, its components'
// entries (checked against the registry when the file was loaded) and its children.

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::scene {

struct ObjectTemplateNode {
    struct ComponentEntry {
        nlohmann::json settings; // the file's entry, "type" included
        std::string where;       // "templates/Bomb.json: children[0].components[1]", for errors
    };

    std::string name;
    bool active = true;
    math::Vector3 position{};
    float rotation = 0.0f;
    math::Vector3 scale = math::Vector3::One();
    std::vector<ComponentEntry> components;
    std::vector<ObjectTemplateNode> children;
};

} // namespace engine::scene
