/*
 * Turns a JSON description into a tree of nodes and builds live game objects from that tree. Load
 * answers from a process-wide cache; on a miss it reads the JSON and hands it to Parse, where
 * ReadNode walks it recursively and checks keys and component entries before any object exists.
 * Instantiate creates the root, and Build recurses through the same nodes, passing the stored
 * entries to the registry the template was parsed with. The template keeps only a pointer to that
 * registry, so the registry must outlive it.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Record.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace engine::scene {

namespace {

// std::less<> lets Load search with a string_view without building a string first. There is no
// lock, so Load and ClearCache must not overlap on different threads.
std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> cache;
    return cache;
}

constexpr std::array kObjectKeys{"name", "active", "position", "rotation", "scale", "components", "children"};

// At the root `here` is just the file, so the key follows a colon: "a.json: foo". Deeper down it
// already holds a path, so a dot joins them: "a.json: children[0].foo".
[[noreturn]] void RefuseKey(const std::string& here, const std::string& where, const std::string& key) {
    throw assets::AssetError(here + (where.empty() ? ": " : ".") + key +
                             ": not a key of an object (name, active, position, rotation, scale, "
                             "components, children)");
}

// Fields the JSON leaves out keep the defaults of ObjectTemplateNode. An error at any depth throws
// through all the recursive calls, so no partly read tree gets out.
ObjectTemplateNode ReadNode(const nlohmann::json& json, const std::string& where, const std::string& file,
                            const ComponentRegistry& registry) {
    // `where` is the node's path inside the file; empty for the root.
    const std::string here = where.empty() ? file : file + ": " + where;
    if (!json.is_object()) {
        throw assets::AssetError(here + ": expected an object");
    }
    // Checked before any field is read, so a misspelled key is refused instead of quietly leaving
    // its field at the default.
    for (const auto& [key, value] : json.items()) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            RefuseKey(here, where, key);
        }
    }
    auto field = [&](const char* key) { return file + ": " + (where.empty() ? "" : where + ".") + key; };
    ObjectTemplateNode node;
    if (const auto it = json.find("name"); it != json.end()) {
        assets::FromJson(*it, node.name, field("name"));
    }
    if (const auto it = json.find("active"); it != json.end()) {
        assets::FromJson(*it, node.active, field("active"));
    }
    if (const auto it = json.find("position"); it != json.end()) {
        assets::FromJson(*it, node.position, field("position"));
    }
    if (const auto it = json.find("rotation"); it != json.end()) {
        assets::FromJson(*it, node.rotation, field("rotation"));
    }
    if (const auto it = json.find("scale"); it != json.end()) {
        assets::FromJson(*it, node.scale, field("scale"));
    }
    const std::string prefix = where.empty() ? "" : where + ".";
    if (const auto it = json.find("components"); it != json.end()) {
        if (!it->is_array()) {
            throw assets::AssetError(field("components") + ": expected an array");
        }
        const std::string components = file + ": " + prefix + "components[";
        for (size_t i = 0; i < it->size(); ++i) {
            std::string entryWhere = components;
            entryWhere += std::to_string(i);
            entryWhere += ']';
            // The entry copies its JSON because the parsed document does not outlive loading,
            // while the registry needs the settings again for every instance.
            ObjectTemplateNode::ComponentEntry entry{(*it)[i], std::move(entryWhere)};
            // `where` stays with the entry so that Build can name the same place in the file if
            // adding the component fails later.
            registry.Validate(entry.settings, entry.where);
            node.components.push_back(std::move(entry));
        }
    }
    if (const auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            throw assets::AssetError(field("children") + ": expected an array");
        }
        for (size_t i = 0; i < it->size(); ++i) {
            ObjectTemplateNode child =
                ReadNode((*it)[i], prefix + "children[" + std::to_string(i) + "]", file, registry);
            // The number is the child's index in the array, not a count of unnamed children: an
            // unnamed child after one named "Shadow" becomes "Child1". An explicit empty name is
            // treated the same way.
            if (child.name.empty()) {
                child.name = "Child" + std::to_string(i);
            }
            node.children.push_back(std::move(child));
        }
    }
    return node;
}

} // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (const auto found = cache.find(resourcePath); found != cache.end()) {
        return found->second;
    }
    const nlohmann::json json = assets::JsonAsset::Load(resourcePath);
    auto loaded =
        Parse(json, assets::ContentPaths::DisplayName(resourcePath, ".json"), ComponentRegistry::Shared());
    cache.emplace(std::string(resourcePath), loaded);
    return loaded;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::TryLoad(std::string_view resourcePath,
                                                              std::string& error) {
    // Only AssetError becomes a null result; other exceptions still reach the caller. On success
    // `error` is left untouched.
    try {
        return Load(resourcePath);
    } catch (const assets::AssetError& failure) {
        error = failure.what();
        return nullptr;
    }
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(const nlohmann::json& json,
                                                            std::string_view displayName,
                                                            const ComponentRegistry& registry) {
    const std::string file(displayName);
    ObjectTemplateNode root = ReadNode(json, {}, file, registry);
    if (root.name.empty()) {
        root.name = std::filesystem::path(file).stem().string();
    }
    return std::make_shared<const ObjectTemplate>(std::move(root), file, registry);
}

// Drops only the cache's own references. Templates still held elsewhere stay valid, and the next
// Load of a path reads its file again.
void ObjectTemplate::ClearCache() {
    Cache().clear();
}

ObjectTemplate::ObjectTemplate(ObjectTemplateNode root, std::string displayName,
                               const ComponentRegistry& registry)
    : _root(std::move(root)), _displayName(std::move(displayName)), _registry(&registry) {}

// The file's root rotation is not used either, since the argument replaces it even at its default
// of 0; the root's scale does come from the file.
core::GameObject& ObjectTemplate::Instantiate(core::GameObject* parent, math::Vector3 position,
                                              float rotation) const {
    core::GameObject& object = core::GameObject::Create(_root.name, parent);
    object.SetActive(false);
    try {
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
        object.GetTransform().SetLocalScale(_root.scale);
        Build(_root, object);
    } catch (...) {
        // Entries that passed the check at load can still throw while being added, so the
        // half-built object is destroyed before the error goes on to the caller.
        core::GameObject::Destroy(&object);
        throw;
    }
    // Comes last, once the whole tree is built; a root authored as inactive stays off.
    object.SetActive(_root.active);
    return object;
}

void ObjectTemplate::Build(const ObjectTemplateNode& node, core::GameObject& object) const {
    // Children first, so a component's settings may name a child (the gate a background opens).
    for (const auto& childNode : node.children) {
        core::GameObject& child = core::GameObject::Create(childNode.name, &object);
        child.GetTransform().SetLocalPosition(childNode.position);
        child.GetTransform().SetLocalRotation(childNode.rotation);
        child.GetTransform().SetLocalScale(childNode.scale);
        child.SetActive(childNode.active);
        // Completes the child's whole subtree, components included, before the parent gets its
        // own, so a child's settings cannot count on the parent's components being there yet.
        Build(childNode, child);
    }
    for (const auto& entry : node.components) {
        _registry->Add(object, entry.settings, entry.where);
    }
}

} // namespace engine::scene
