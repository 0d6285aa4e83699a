#pragma once
// The JSON-tree rules of the cloud database applied to a local copy, so that the device sees its own
// writes before the server does: a path is child keys from the root, a null or empty node does not
// exist, lists are children keyed "0", "1", ... and read back as arrays.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::net {

class TreeJson final {
public:
    // "a/b/c" into its keys; empty keys (doubled or outer slashes) are dropped.
    static std::vector<std::string> Split(const std::string& path);
    static std::string Join(const std::vector<std::string>& keys);
    // Whether `path` is `root` or lies under it.
    static bool IsUnder(const std::string& path, const std::string& root);
    // The keys of `path` below `root`; only for paths IsUnder root.
    static std::vector<std::string> Below(const std::string& path, const std::string& root);

    // The node at `keys` (null when it does not exist).
    static nlohmann::json Get(const nlohmann::json& root, const std::vector<std::string>& keys);
    // Replaces the node at `keys` with `value` (null deletes it), creating the nodes on the way, then
    // brings the tree to its stored form.
    static void Set(nlohmann::json& root, const std::vector<std::string>& keys, nlohmann::json value);
    // As the server keeps it: empty nodes gone, objects keyed "0".."n-1" as arrays.
    static nlohmann::json Normalized(const nlohmann::json& value);
};

} // namespace engine::net
