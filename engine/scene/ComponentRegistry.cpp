/*
 * Keeps a map from component type name to a validator and an adder, and finds the pair for one
 * component entry of a template. Validate and Add both go through Find, which refuses a malformed
 * entry before either function sees it, so those functions can count on an object with a string
 * "type". The key checks at the end serve the registration templates in the header.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/ComponentRegistryDefaults.h"

#include <algorithm>

namespace engine::scene {

namespace {

// For a circle collider entry with the key "raduis" the text after `where` reads: .raduis:
// CircleCollider2D has no setting "raduis" (it takes isTrigger, offset, layer, radius).
[[noreturn]] void RefuseSetting(const std::string& key, const std::vector<std::string>& known,
                                const std::string& type, const std::string& where) {
    std::string choices;
    for (const auto& name : known) {
        choices += (choices.empty() ? "" : ", ") + name;
    }
    throw assets::AssetError(where + "." + key + ": " + type + " has no setting \"" + key + "\"" +
                             (choices.empty() ? " (it takes none)" : " (it takes " + choices + ")"));
}

} // namespace

ComponentRegistry& ComponentRegistry::Shared() {
    // Filled once, on the first call. The engine's types go into a local registry passed by
    // reference, because calling Shared() from inside this initialiser would re-enter it.
    static ComponentRegistry registry = [] {
        ComponentRegistry defaults;
        ComponentRegistryDefaults::RegisterEngineTypes(defaults);
        return defaults;
    }();
    return registry;
}

void ComponentRegistry::Register(std::string type, Validator validate, Adder add) {
    // Assigning through operator[] is what lets a later registration replace both functions of an
    // earlier one.
    _entries[std::move(type)] = Entry{std::move(validate), std::move(add)};
}

bool ComponentRegistry::Contains(std::string_view type) const {
    return _entries.find(type) != _entries.end();
}

// The names come out sorted, as the map is ordered by key.
std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) {
        names.push_back(name);
    }
    return names;
}

const ComponentRegistry::Entry& ComponentRegistry::Find(const nlohmann::json& entry,
                                                        const std::string& where) const {
    // Checked first, since find() on a non-object just returns end() and the error would then
    // blame a missing "type".
    if (!entry.is_object()) {
        throw assets::AssetError(where + ": expected an object with a \"type\", got " +
                                 (entry.is_array() ? std::string("an array") : entry.dump()));
    }
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        throw assets::AssetError(where + ".type: expected the component's type name");
    }
    const auto& name = type->get_ref<const std::string&>();
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        throw assets::AssetError(where + ".type: unknown component type \"" + name + "\"");
    }
    return found->second;
}

void ComponentRegistry::Validate(const nlohmann::json& entry, const std::string& where) const {
    Find(entry, where).validate(entry, where);
}

core::Component& ComponentRegistry::Add(core::GameObject& object, const nlohmann::json& entry,
                                        const std::string& where) const {
    // Does not call Validate: whatever checking happens here is done by the adder itself.
    return Find(entry, where).add(object, entry, where);
}

nlohmann::json ComponentRegistry::Settings(const nlohmann::json& entry) {
    nlohmann::json settings = entry;
    settings.erase("type");
    return settings;
}

void ComponentRegistry::CheckKeyList(const nlohmann::json& entry, const std::vector<std::string>& known,
                                     const std::string& type, const std::string& where) {
    for (const auto& [key, value] : entry.items()) {
        // The whole entry is passed in, so "type" has to be let through here. The first unknown
        // key ends the check.
        if (key == "type" || std::find(known.begin(), known.end(), key) != known.end()) {
            continue;
        }
        RefuseSetting(key, known, type, where);
    }
}

} // namespace engine::scene
