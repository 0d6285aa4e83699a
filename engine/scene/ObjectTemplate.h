#pragma once
// An object template: a file under content/ ("templates/Bush" is templates/Bush.json) naming an
// object's components with their settings, and its children, built again for every instance:
//
//     { "name": "Bush",
//       "components": [ { "type": "SpriteRenderer", "sprite": "Bush" },
//                       { "type": "Bush", "destroyTime": 0.5 } ],
//       "children": [ { "name": "Shadow", "position": [0, -0.3],
//                       "components": [ { "type": "SpriteRenderer", "sprite": "Shadow" } ] } ] }
//
// An object takes "name", "active", "position" (local, x y and optionally z), "rotation" (degrees),
// "scale", "components" and "children"; the root's name defaults to the file's name. A file is checked
// whole when it loads: an unknown key, component type or setting refuses it with an AssetError naming
// the file and the field. Loaded templates are kept by resource path; refused ones are not, so a
// fixed file loads on the next try.
//
// An instance is built switched off and switched on when complete, so every component's Awake and
// OnEnable see their object with all its components, settings and children, as they were authored.
// Children are built before their parent's components, so a setting may name a child.

#include "engine/math/Vector3.h"
#include "engine/scene/ObjectTemplateNode.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::core {
class GameObject;
}

namespace engine::scene {

class ComponentRegistry;

class ObjectTemplate final {
public:
    // Cached; throws AssetError. Uses the shared registry.
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view resourcePath);
    // Null when the file cannot be used; `error` then says why. Nothing is logged.
    static std::shared_ptr<const ObjectTemplate> TryLoad(std::string_view resourcePath, std::string& error);
    // `displayName` names the source in errors and gives the root's default name ("templates/Key.json").
    static std::shared_ptr<const ObjectTemplate>
    Parse(const nlohmann::json& json, std::string_view displayName, const ComponentRegistry& registry);
    static void ClearCache();

    ObjectTemplate(ObjectTemplateNode root, std::string displayName, const ComponentRegistry& registry);

    // The root object's name.
    const std::string& Name() const { return _root.name; }
    const std::string& DisplayName() const { return _displayName; }
    const ObjectTemplateNode& Root() const { return _root; }

    // A new instance under `parent` (a root of the active scene without one) at world `position`,
    // turned by `rotation` degrees; the template's own root position is not used.
    core::GameObject& Instantiate(core::GameObject* parent, math::Vector3 position,
                                  float rotation = 0.0f) const;

private:
    void Build(const ObjectTemplateNode& node, core::GameObject& object) const;

    ObjectTemplateNode _root;
    std::string _displayName;
    const ComponentRegistry* _registry;
};

} // namespace engine::scene
