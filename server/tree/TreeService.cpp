/*
 * Serves reads, writes and long polls on one account's save tree, with the store holding the
 * document and its version and the hub waking the polls. Each request first passes Relative, which
 * ties the path to the caller's uid. Write checks and converts the body, changes the document
 * inside the store's mutation and then publishes the new version. Poll registers with the hub,
 * reads, and if nothing is newer waits and reads again.
 */
#include "server/tree/TreeService.h"

#include "server/core/ApiError.h"
#include "server/core/Utf8.h"

namespace server {

using nlohmann::json;

TreeService::TreeService(Store& store, ChangeHub& hub, TreeLimits limits)
    : _store(store), _hub(hub), _limits(limits) {}

// For uid u1, "userSaves/u1/a/b" gives {"a","b"}, and "userSaves/u1" gives an empty path, which
// means the whole save. It compares decoded segments, so an escaped spelling of the uid is judged
// the same way.
SaveTree::Segments TreeService::Relative(const std::string& uid, const TreePath& path) const {
    const auto& segments = path.Segments();
    if (segments.size() < 2 || segments[0] != "userSaves" || segments[1] != uid)
        throw ApiError(403, "permission-denied", "This account may not use that path.");
    return {segments.begin() + 2, segments.end()};
}

TreeService::Node TreeService::Read(const std::string& uid, const TreePath& path) {
    auto relative = Relative(uid, path);
    auto record = _store.ReadSave(uid);
    if (!record)
        throw ApiError(404, "not-found", "The account no longer exists.");
    Node node;
    // Set even when the node is missing, so a client can poll from it for a node that does not
    // exist yet.
    node.Version = record->Version;
    if (record->Doc) {
        json root = json::parse(*record->Doc);
        if (const json* found = SaveTree::Find(root, relative)) {
            node.Exists = true;
            // ToClient builds a new value, which is needed because found points into root, and
            // root ends with this block.
            node.Value = SaveTree::ToClient(*found);
        }
    }
    return node;
}

int64_t TreeService::Write(const std::string& uid, const TreePath& path, Operation operation,
                           const std::string& body) {
    auto relative = Relative(uid, path);
    if (relative.size() > _limits.MaxDepth)
        throw ApiError(400, "too-deep",
                       "The path is deeper than " + std::to_string(_limits.MaxDepth) + " levels.");
    json value;
    if (operation != Operation::Delete) {
        if (body.size() > _limits.MaxBodyBytes)
            throw ApiError(413, "payload-too-large", "The body is larger than the limit for one write.");
        // Counted on the raw text before anything parses it or recurses into it. With a limit of
        // 32, {"a":{"b":1}} nests 2 levels, so it fits below 30 segments but not below 31.
        if (relative.size() + SaveTree::NestingDepth(body) > _limits.MaxDepth)
            throw ApiError(400, "too-deep",
                           "The value would nest deeper than " + std::to_string(_limits.MaxDepth) +
                               " levels.");
        if (!IsValidUtf8(body))
            throw ApiError(400, "invalid-json", "The body is not valid UTF-8.");
        try {
            value = json::parse(body);
        } catch (const json::parse_error&) {
            throw ApiError(400, "invalid-json", "The body is not valid JSON.");
        }
        if (operation == Operation::Update && !value.is_object())
            throw ApiError(400, "invalid-argument", "An update needs a JSON object of children.");
    }
    // Checked and converted before the write starts, so a refused body costs the database nothing.
    json stored;
    std::vector<std::pair<std::string, json>> children;
    if (operation == Operation::Replace) {
        stored = SaveTree::ToStored(value, _limits);
    } else if (operation == Operation::Update) {
        for (const auto& [key, child] : value.items()) {
            // A slash in a key is refused here, so each entry of an update sets a direct child. A
            // null or empty value deletes that child.
            TreePath::CheckKey(key, _limits, false);
            children.emplace_back(key, SaveTree::ToStored(child, _limits));
        }
    }
    auto version =
        _store.ModifySave(uid, [&](const std::optional<std::string>& doc) -> std::optional<std::string> {
            json root = doc ? json::parse(*doc) : json();
            switch (operation) {
            case Operation::Replace:
                // Set gets a copy of the converted value, so a second run of the mutation would
                // start from the same input.
                SaveTree::Set(root, relative, stored);
                break;
            case Operation::Update:
                for (auto& [key, child] : children) {
                    auto childPath = relative;
                    childPath.push_back(key);
                    SaveTree::Set(root, childPath, child);
                }
                break;
            case Operation::Delete:
                SaveTree::Delete(root, relative);
                break;
            }
            // An emptied tree is returned as no document rather than as the text null.
            if (root.is_null())
                return std::nullopt;
            std::string text = root.dump();
            if (text.size() > _limits.MaxAccountBytes)
                throw ApiError(413, "quota-exceeded", "The account's save would be larger than its quota.");
            return text;
        });
    if (!version)
        throw ApiError(404, "not-found", "The account no longer exists.");
    _hub.Publish(uid, *version);
    return *version;
}

std::optional<TreeService::Node> TreeService::Poll(const std::string& uid, const TreePath& path,
                                                   int64_t since, int64_t waitMillis) {
    Relative(uid, path);
    ChangeHub::Watch watch(_hub, uid);
    auto node = Read(uid, path);
    // The version belongs to the whole account, so a write elsewhere in the save ends the poll
    // too.
    if (node.Version > since)
        return node;
    watch.WaitBeyond(since, waitMillis);
    // Read again even after a timeout: a write through an instance whose notice was lost still shows.
    node = Read(uid, path);
    if (node.Version > since)
        return node;
    return std::nullopt;
}

} // namespace server
