/*
 * Reads and edits a JSON tree by lists of keys and keeps it in one stored form. Split turns a path
 * into the keys that the other functions work on, and Set descends by them, then normalizes each
 * level on the way back up. Lists are opened into objects for editing, and Normalized closes them
 * again when their keys allow it.
 */
#include "engine/net/TreeJson.h"

#include <charconv>

namespace engine::net {

using nlohmann::json;

namespace {

bool IsIndex(const std::string& key, size_t& index) {
    // Leading zeros are refused so that each index has one spelling: "0" and "10" pass, "01" does
    // not. The check below also refuses "1x" and numbers too large for size_t.
    if (key.empty() || (key.size() > 1 && key[0] == '0')) {
        return false;
    }
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    return error == std::errc() && end == key.data() + key.size();
}

// Lists become objects keyed by index so that any key can be written into them.
json AsObject(const json& node) {
    if (node.is_object()) {
        return node;
    }
    // A scalar or null comes out as an empty object, so a write below it replaces it.
    json object = json::object();
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) {
            object[std::to_string(i)] = node[i];
        }
    }
    return object;
}

} // namespace

std::vector<std::string> TreeJson::Split(const std::string& path) {
    std::vector<std::string> keys;
    size_t start = 0;
    // A trailing slash puts start at the very end: "a/" gives "a", then an empty rest that is
    // skipped.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            keys.push_back(path.substr(start, end - start));
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return keys;
}

std::string TreeJson::Join(const std::vector<std::string>& keys) {
    std::string path;
    for (const std::string& key : keys) {
        if (!path.empty()) {
            path += '/';
        }
        path += key;
    }
    return path;
}

bool TreeJson::IsUnder(const std::string& path, const std::string& root) {
    const std::vector<std::string> p = Split(path);
    const std::vector<std::string> r = Split(root);
    // Compares whole keys, so "ab" is not under "a", and an empty root covers every path. The size
    // test must come first, as std::equal reads as many keys from p as r has.
    return p.size() >= r.size() && std::equal(r.begin(), r.end(), p.begin());
}

std::vector<std::string> TreeJson::Below(const std::string& path, const std::string& root) {
    const std::vector<std::string> p = Split(path);
    const size_t depth = Split(root).size();
    return {p.begin() + static_cast<long>(std::min(depth, p.size())), p.end()};
}

json TreeJson::Get(const json& root, const std::vector<std::string>& keys) {
    const json* node = &root;
    // Moves a pointer down, so only the node found is copied. A scalar with keys still to follow
    // gives null.
    for (const std::string& key : keys) {
        size_t index = 0;
        if (node->is_object()) {
            const auto it = node->find(key);
            if (it == node->end()) {
                return nullptr;
            }
            node = &*it;
        } else if (node->is_array() && IsIndex(key, index) && index < node->size()) {
            node = &(*node)[index];
        } else {
            return nullptr;
        }
    }
    return *node;
}

void TreeJson::Set(json& root, const std::vector<std::string>& keys, json value) {
    if (keys.empty()) {
        root = Normalized(value);
        return;
    }
    json object = AsObject(root);
    json child = object.contains(keys.front()) ? object[keys.front()] : json(nullptr);
    Set(child, {keys.begin() + 1, keys.end()}, std::move(value));
    // An emptied child is removed here at each level: deleting "a/b" from {"a":{"b":1}} empties
    // "a", which is then erased too, and the root becomes null.
    if (child.is_null()) {
        object.erase(keys.front());
    } else {
        object[keys.front()] = std::move(child);
    }
    root = Normalized(object);
}

json TreeJson::Normalized(const json& value) {
    if (value.is_array()) {
        json object = AsObject(value);
        return Normalized(object);
    }
    if (!value.is_object()) {
        return value;
    }
    json object = json::object();
    for (const auto& [key, child] : value.items()) {
        // Children go first, so a node holding nothing but empty nodes counts as empty itself.
        json kept = Normalized(child);
        if (!kept.is_null()) {
            object[key] = std::move(kept);
        }
    }
    if (object.empty()) {
        return nullptr;
    }
    // Keys exactly "0".."n-1" read back as a list.
    for (size_t i = 0; i < object.size(); ++i) {
        // Keys "0" and "1" make a list of two, while "0" and "2" lack "1" and stay an object. So
        // [null,5] loses its null and reads back as {"1":5}.
        if (!object.contains(std::to_string(i))) {
            return object;
        }
    }
    json list = json::array();
    for (size_t i = 0; i < object.size(); ++i) {
        list.push_back(object[std::to_string(i)]);
    }
    return list;
}

} // namespace engine::net
