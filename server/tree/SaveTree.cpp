/*
 * Converts JSON between the form clients send and the objects-only form that is stored, and finds,
 * sets or deletes nodes in it. ToStored drops nulls and empty containers on the way in, Delete
 * prunes parents it empties, and ToClient rebuilds lists on the way out. Set stores its value as
 * given, so callers convert it with ToStored first.
 */
#include "server/tree/SaveTree.h"

#include "server/tree/TreePath.h"

namespace server {

using nlohmann::json;

size_t SaveTree::NestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside strings don't count, and an escaped quote doesn't end the string:
        // {"a":"[\"["} has depth 1.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

json SaveTree::ToStored(const json& value, const TreeLimits& limits) {
    if (value.is_array()) {
        json stored = json::object();
        for (size_t i = 0; i < value.size(); ++i) {
            json child = ToStored(value[i], limits);
            // Later items keep their index: [10,null,30] becomes {"0":10,"2":30}.
            if (!child.is_null())
                stored[std::to_string(i)] = std::move(child);
        }
        return stored.empty() ? json() : stored;
    }
    if (value.is_object()) {
        json stored = json::object();
        for (const auto& [key, child] : value.items()) {
            // Checked before the child is looked at, so a bad key is refused even when its value
            // is null and would be dropped.
            TreePath::CheckKey(key, limits, false);
            json storedChild = ToStored(child, limits);
            if (!storedChild.is_null())
                stored[key] = std::move(storedChild);
        }
        return stored.empty() ? json() : stored;
    }
    return value;
}

json SaveTree::ToClient(const json& stored) {
    if (!stored.is_object())
        return stored;
    // With n children, finding "0" to "n-1" leaves room for no other key. {"0":10,"2":30} lacks
    // "1" and stays an object.
    bool list = !stored.empty();
    for (size_t i = 0; list && i < stored.size(); ++i)
        list = stored.contains(std::to_string(i));
    if (list) {
        json out = json::array();
        for (size_t i = 0; i < stored.size(); ++i)
            out.push_back(ToClient(stored[std::to_string(i)]));
        return out;
    }
    json out = json::object();
    for (const auto& [key, child] : stored.items())
        out[key] = ToClient(child);
    return out;
}

const json* SaveTree::Find(const json& root, const Segments& path) {
    const json* node = &root;
    for (const auto& key : path) {
        if (!node->is_object())
            return nullptr;
        auto child = node->find(key);
        if (child == node->end())
            return nullptr;
        node = &*child;
    }
    return node->is_null() ? nullptr : node;
}

void SaveTree::Set(json& root, const Segments& path, json value) {
    if (value.is_null()) {
        Delete(root, path);
        return;
    }
    json* node = &root;
    for (const auto& key : path) {
        // Writing under a value replaces the value with a node, as writing a child of a leaf does.
        if (!node->is_object())
            *node = json::object();
        // A missing key is created as null, which the next round turns into an object.
        node = &(*node)[key];
    }
    *node = std::move(value);
}

namespace {
// Removes path[index..] below `node`; true when `node` is left without children.
bool DeleteBelow(json& node, const SaveTree::Segments& path, size_t index) {
    if (!node.is_object())
        return false;
    auto child = node.find(path[index]);
    if (child == node.end())
        return false;
    // A parent emptied by the removal goes too: deleting a/b from {"a":{"b":1}} erases b, then a,
    // and Delete makes the root null. A missing path returns false, so nothing is pruned.
    if (index + 1 == path.size() || DeleteBelow(*child, path, index + 1))
        node.erase(child);
    return node.empty();
}
} // namespace

void SaveTree::Delete(json& root, const Segments& path) {
    if (path.empty() || DeleteBelow(root, path, 0))
        root = json();
}

} // namespace server
