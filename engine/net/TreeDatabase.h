#pragma once
// The cloud database as the game sees it: a JSON tree on the game's server, read and written by path
// ("userSaves/<uid>/tries/count"), with an offline cache on the device. Writes are applied to the
// device's copy and queued at once (durably, see OfflineCache), then sent to the server one at a time
// in the order they were made, again after a failed connection and after a restart, until the server
// takes them. Reads ask the server; when it cannot be reached, a kept-synced node answers from the
// device's copy. Keeping a node synced also holds a long poll open, so the copy follows changes made
// elsewhere. Everything runs on the main thread; the network waits happen on the HTTP worker.

#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace engine::net {

class HttpClient;
class OfflineCache;

class TreeDatabase final {
public:
    struct Settings {
        std::string baseUrl; // the server, such as "https://cloud.example.com"
        std::filesystem::path cacheFile;
        double requestSeconds = 10.0;
        double pollSeconds = 30.0;
        double firstBackoffSeconds = 0.5;
        double maxBackoffSeconds = 30.0;
    };
    // The access token that may touch `path` (fresh when `refresh`); fails with a CloudError when
    // there is none (nobody signed in for it) or it cannot be had now (code "unavailable").
    using TokenSource = std::function<async::Task<std::string>(const std::string& path, bool refresh)>;

    struct Snapshot {
        bool exists = false;
        nlohmann::json value; // null when it does not exist
        bool fromCache = false;
    };

    TreeDatabase(Settings settings, TokenSource tokens);
    ~TreeDatabase();
    TreeDatabase(const TreeDatabase&) = delete;
    TreeDatabase& operator=(const TreeDatabase&) = delete;

    // Fails with CloudError when the server refuses, or cannot be reached and no synced copy covers
    // the path.
    async::Task<Snapshot> Get(std::string path);
    // Replaces the node (null deletes it). Queued, not awaited.
    void Set(const std::string& path, const nlohmann::json& value);
    void Delete(const std::string& path) { Set(path, nullptr); }
    // Mirrors the node on the device and follows it with a long poll.
    void KeepSynced(const std::string& path);

    // Reads that have not answered yet.
    int ReadsInFlight() const { return *_reads; }
    // Writes not yet taken by the server.
    size_t PendingWrites() const;
    bool HasPendingUnder(const std::string& path) const;
    // Sends the queue again now (after a sign-in made a token available, say).
    void Resume();

    // Raised after the server took a queued write, with its path.
    core::Event<const std::string&> WriteSent;

private:
    async::Task<> FlushLoop();
    async::Task<> SyncLoop(std::string root);
    nlohmann::json ApplyPending(const std::string& path, nlohmann::json value) const;
    void StoreMirror(const std::string& root, const nlohmann::json& value, int64_t version);
    std::string Url(const std::string& path) const;
    const std::string* SyncedRootOf(const std::string& path) const;

    Settings _settings;
    TokenSource _tokens;
    std::unique_ptr<OfflineCache> _cache;
    std::unique_ptr<HttpClient> _http;
    // The long poll has its own, so that closing waits only for reads and writes.
    std::unique_ptr<HttpClient> _pollHttp;
    std::shared_ptr<bool> _alive;
    std::shared_ptr<int> _reads = std::make_shared<int>(0);
    std::set<std::string> _synced;
    bool _flushing = false;
    bool _closing = false;
    bool _kickAgain = false;
};

} // namespace engine::net
