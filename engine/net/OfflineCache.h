#pragma once
// The cloud database's copy on the device (one SQLite file in the profile folder): the last known
// value of every kept-synced node, and the writes not yet acknowledged by the server, in the order
// they were made. Every change is its own transaction, synced to disk before it returns, so writes
// made offline survive the game being closed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine::net {

class OfflineCache final {
public:
    struct Write {
        int64_t seq = 0;
        std::string method; // "PUT" or "DELETE"
        std::string path;
        std::string body; // JSON text; empty for DELETE
    };
    struct Node {
        std::string value; // JSON text
        int64_t version = 0;
    };

    // Throws std::runtime_error when the file cannot be opened or created.
    explicit OfflineCache(const std::filesystem::path& file);
    ~OfflineCache();
    OfflineCache(const OfflineCache&) = delete;
    OfflineCache& operator=(const OfflineCache&) = delete;

    std::optional<Node> LoadNode(const std::string& path) const;
    void StoreNode(const std::string& path, const Node& node);

    int64_t Enqueue(const std::string& method, const std::string& path, const std::string& body);
    std::vector<Write> Pending() const;
    std::optional<Write> First() const;
    void Remove(int64_t seq);

private:
    void Exec(const char* sql);
    [[noreturn]] void Fail(const char* action) const;

    sqlite3* _db = nullptr;
    std::filesystem::path _file;
};

} // namespace engine::net
