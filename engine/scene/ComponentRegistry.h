#pragma once
// Component types by the names templates use ("SpriteRenderer", "Bush"): each entry checks an entry's
// settings when its template is loaded and adds the component with those settings when the template is
// instantiated. The engine registers its own types (ComponentRegistryDefaults); the game adds its own.
//
// Settings are the keys of a template's component entry beside "type". A setting the type does not
// have is an error rather than ignored: in a template it is almost always a misspelt name, and a
// misspelt collider radius would silently keep its default.
//
// Errors are AssetErrors that start with `where` (the file and the entry: "templates/Bush.json:
// components[1]") and name the field.

#include "engine/assets/AssetError.h"
#include "engine/assets/Record.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene {

class ComponentRegistry final {
public:
    // Throw AssetError for settings that cannot be used.
    using Validator = std::function<void(const nlohmann::json& entry, const std::string& where)>;
    using Adder = std::function<core::Component&(core::GameObject& object, const nlohmann::json& entry,
                                                 const std::string& where)>;

    // The registry templates load through, holding the engine's own types.
    static ComponentRegistry& Shared();

    // A later registration under the same name replaces the earlier one.
    void Register(std::string type, Validator validate, Adder add);

    // For a component that describes its editor fields (Describe, as records do): settings are read
    // straight into it, so a setting left out keeps the component's own default.
    template <class C> void RegisterDescribed(const std::string& type) {
        Register(
            type,
            [name = type](const nlohmann::json& entry, const std::string& where) {
                C scratch; // a component outside any object is plain data until attached
                CheckKeys(entry, scratch, name, where);
                assets::FromJson(Settings(entry), scratch, where);
            },
            [](core::GameObject& object, const nlohmann::json& entry,
               const std::string& where) -> core::Component& {
                C& component = object.AddComponent<C>();
                assets::FromJson(Settings(entry), component, where);
                return component;
            });
    }

    // For a component whose settings are a record of their own, applied by `apply`. `check` may refuse
    // values the record's types allow (a negative radius) by returning a message; empty means fine.
    template <class C, class S>
    void RegisterWithSettings(const std::string& type, std::function<void(C&, const S&)> apply,
                              std::function<std::string(const S&)> check = {}) {
        auto read = [name = type, check](const nlohmann::json& entry, const std::string& where) {
            S settings{};
            CheckKeys(entry, settings, name, where);
            assets::FromJson(Settings(entry), settings, where);
            if (check) {
                if (const std::string problem = check(settings); !problem.empty()) {
                    throw assets::AssetError(where + ": " + problem);
                }
            }
            return settings;
        };
        Register(
            type, [read](const nlohmann::json& entry, const std::string& where) { read(entry, where); },
            [read, apply](core::GameObject& object, const nlohmann::json& entry,
                          const std::string& where) -> core::Component& {
                const S settings = read(entry, where);
                C& component = object.AddComponent<C>();
                apply(component, settings);
                return component;
            });
    }

    // For a component that takes nothing from its template: any setting beside "type" is an error.
    template <class C> void RegisterPlain(const std::string& type) {
        RegisterWithSettings<C, NoSettings>(type, [](C&, const NoSettings&) {});
    }

    bool Contains(std::string_view type) const;
    std::vector<std::string> TypeNames() const;

    // `entry` is the template's component object, "type" included.
    void Validate(const nlohmann::json& entry, const std::string& where) const;
    core::Component& Add(core::GameObject& object, const nlohmann::json& entry,
                         const std::string& where) const;

private:
    struct Entry {
        Validator validate;
        Adder add;
    };

    const Entry& Find(const nlohmann::json& entry, const std::string& where) const;

    // The entry without its "type": what the record reads.
    static nlohmann::json Settings(const nlohmann::json& entry);

    struct NoSettings {
        template <class V> void Describe(V&) {}
    };

    struct KeyCollector {
        std::vector<std::string> keys;
        template <class F> void operator()(std::string_view key, F&) { keys.emplace_back(key); }
    };
    template <class R>
    static void CheckKeys(const nlohmann::json& entry, R& record, const std::string& type,
                          const std::string& where) {
        KeyCollector collector;
        record.Describe(collector);
        CheckKeyList(entry, collector.keys, type, where);
    }
    static void CheckKeyList(const nlohmann::json& entry, const std::vector<std::string>& known,
                             const std::string& type, const std::string& where);

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine::scene
