#pragma once
// The save tree's operations and access rules: "userSaves"/uid belongs to the account uid alone,
// and every other path is refused.
#include "server/store/Store.h"
#include "server/tree/ChangeHub.h"
#include "server/tree/SaveTree.h"
#include "server/tree/TreeLimits.h"
#include "server/tree/TreePath.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace server {

class TreeService {
public:
    TreeService(Store& store, ChangeHub& hub, TreeLimits limits);

    struct Node {
        bool Exists = false;
        nlohmann::json Value; // in client form
        int64_t Version = 0;
    };
    enum class Operation { Replace, Update, Delete };

    Node Read(const std::string& uid, const TreePath& path);
    // `body` is the request's JSON text (unused for Delete). Returns the new version.
    int64_t Write(const std::string& uid, const TreePath& path, Operation operation, const std::string& body);
    // Answers as soon as the account's version is above `since`, or empty after `waitMillis`.
    std::optional<Node> Poll(const std::string& uid, const TreePath& path, int64_t since, int64_t waitMillis);

    const TreeLimits& Limits() const { return _limits; }

private:
    SaveTree::Segments Relative(const std::string& uid, const TreePath& path) const;

    Store& _store;
    ChangeHub& _hub;
    TreeLimits _limits;
};

} // namespace server
