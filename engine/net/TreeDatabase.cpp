/*
 * Keeps the queue of unsent writes, the stored mirrors of synced roots and the server's answers in
 * step. Set queues a write, patches the mirror and wakes FlushLoop, which sends the head of the
 * queue and removes it once the server takes or refuses it. Get and SyncLoop fetch from the server
 * and lay the queued writes over the answer before it is returned or stored, so an older answer
 * does not undo a change made here. A coroutine can still be waiting when the object goes, so all
 * three hold their own copy of _alive and check it after a wait.
 */
#include "engine/net/TreeDatabase.h"

#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/core/Log.h"
#include "engine/net/CloudError.h"
#include "engine/net/HttpClient.h"
#include "engine/net/OfflineCache.h"
#include "engine/net/TreeJson.h"

#include <algorithm>

namespace engine::net {

using async::Task;
using nlohmann::json;

namespace {

json ParseOrNull(const std::string& text) {
    // Parsing runs without exceptions: text that is not JSON gives a discarded value, which is
    // neither an object nor null.
    return text.empty() ? json(nullptr) : json::parse(text, nullptr, false);
}

// Prefers the version in the body, then the header. With neither it is 0, and a mirror stored with
// 0 makes the next poll ask from the start.
int64_t VersionOf(const HttpResponse& response, const json& body) {
    if (body.is_object() && body.contains("version") && body["version"].is_number_integer()) {
        return body["version"].get<int64_t>();
    }
    const std::string header = response.Header("x-tree-version");
    return header.empty() ? 0 : std::stoll(header);
}

} // namespace

TreeDatabase::TreeDatabase(Settings settings, TokenSource tokens)
    : _settings(std::move(settings)), _tokens(std::move(tokens)),
      _cache(std::make_unique<OfflineCache>(_settings.cacheFile)), _http(std::make_unique<HttpClient>()),
      _pollHttp(std::make_unique<HttpClient>()), _alive(std::make_shared<bool>(true)) {
    // Writes left from an earlier run go out first.
    if (_cache->First()) {
        // Started in the body because the loop needs the cache, the token source and the HTTP
        // client, which all exist by now.
        Resume();
    }
}

TreeDatabase::~TreeDatabase() {
    _closing = true;
    *_alive = false;
}

std::string TreeDatabase::Url(const std::string& path) const {
    std::string url = _settings.baseUrl + "/v1/tree";
    for (const std::string& key : TreeJson::Split(path)) {
        // Keys are escaped one at a time, so the slashes between them stay separators.
        url += '/' + HttpClient::Escape(key);
    }
    return url;
}

const std::string* TreeDatabase::SyncedRootOf(const std::string& path) const {
    // The set is sorted and a shorter prefix sorts first, so of the nested roots "a" and "a/b" the
    // path "a/b/c" gets "a". The pointer is into the set and holds until SyncLoop erases that
    // root.
    for (const std::string& root : _synced) {
        if (TreeJson::IsUnder(path, root)) {
            return &root;
        }
    }
    return nullptr;
}

size_t TreeDatabase::PendingWrites() const {
    return _cache->Pending().size();
}

bool TreeDatabase::HasPendingUnder(const std::string& path) const {
    const auto pending = _cache->Pending();
    // Counts writes at the path or below it. A queued write to "a" does not count for "a/b".
    return std::any_of(pending.begin(), pending.end(),
                       [&](const OfflineCache::Write& write) { return TreeJson::IsUnder(write.path, path); });
}

json TreeDatabase::ApplyPending(const std::string& path, json value) const {
    // Later writes must win, so they are applied in queue order. For path "a/b", a PUT of
    // {"b":{"c":1}} to "a" makes the value {"c":1}, and a DELETE of "a/b/c" after it makes it
    // null.
    for (const OfflineCache::Write& write : _cache->Pending()) {
        const json written = write.method == "DELETE" ? json(nullptr) : ParseOrNull(write.body);
        if (TreeJson::IsUnder(write.path, path)) {
            TreeJson::Set(value, TreeJson::Below(write.path, path), written);
        } else if (TreeJson::IsUnder(path, write.path)) {
            // The write replaced an ancestor, so whatever the value was before, only the part of
            // the written data at this path counts.
            value = TreeJson::Normalized(TreeJson::Get(written, TreeJson::Below(path, write.path)));
        }
    }
    return value;
}

void TreeDatabase::StoreMirror(const std::string& root, const json& value, int64_t version) {
    _cache->StoreNode(root, {value.dump(), version});
}

Task<TreeDatabase::Snapshot> TreeDatabase::Get(std::string path) {
    const std::shared_ptr<bool> alive = _alive;
    // Counts the read for as long as the coroutine runs, whether it ends by value or by exception.
    // It shares ownership of the counter, so the decrement still has a target if the database is
    // gone.
    struct InFlight {
        std::shared_ptr<int> count;
        explicit InFlight(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
        ~InFlight() { --*count; }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
    } const inFlight(_reads);
    HttpResponse response;
    std::exception_ptr failure;
    try {
        // The first round takes the token at hand and a 401 leads to a second round with refresh
        // set. A second 401 leaves the loop and is thrown below like any other failed status.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string token = co_await _tokens(path, attempt > 0);
            if (!*alive) {
                throw CloudError("unavailable", "The cloud database was closed.");
            }
            HttpRequest request = HttpRequest::Make("GET", Url(path));
            request.headers.emplace_back("Authorization", "Bearer " + token);
            request.timeoutSeconds = _settings.requestSeconds;
            response = co_await _http->Send(std::move(request));
            if (!*alive) {
                throw CloudError("unavailable", "The cloud database was closed.");
            }
            // An access token that ran out (or was refused) gets one fresh one.
            if (response.status != 401) {
                break;
            }
        }
        if (!response.Ok()) {
            throw CloudError::FromResponse(response);
        }
    } catch (...) {
        // Held back rather than passed on, because the mirror may still be able to answer.
        failure = std::current_exception();
    }

    if (!failure) {
        const json body = json::parse(response.body, nullptr, false);
        if (!body.is_object() || !body.contains("value")) {
            // Thrown outside the try block, so an unreadable answer goes to the caller and is not
            // covered up by the mirror. A "value" of null is fine: it means the node does not
            // exist.
            throw CloudError("invalid-answer", "The cloud database answered something that is not a node.",
                             response.status);
        }
        json value = ApplyPending(path, TreeJson::Normalized(body["value"]));
        if (const std::string* root = SyncedRootOf(path)) {
            if (*root == TreeJson::Join(TreeJson::Split(path))) {
                StoreMirror(*root, value, VersionOf(response, body));
            } else if (const auto node = _cache->LoadNode(*root)) {
                json mirror = ParseOrNull(node->value);
                TreeJson::Set(mirror, TreeJson::Below(path, *root), value);
                // The mirror keeps its old version because only a part of it is fresh. With the
                // root at 7 and this answer at 9, the next poll must still ask since 7, or changes
                // elsewhere under the root would be missed.
                StoreMirror(*root, mirror, node->version);
            }
        }
        co_return Snapshot{!value.is_null(), value, false};
    }

    bool unreachable = false;
    try {
        // Rethrown only to learn its type. Anything but a CloudError leaves unreachable false and
        // goes on to the caller unchanged.
        std::rethrow_exception(failure);
    } catch (const CloudError& error) {
        unreachable = error.Unreachable();
    } catch (...) {
    }
    if (unreachable) {
        if (const std::string* root = SyncedRootOf(path)) {
            if (const auto node = _cache->LoadNode(*root)) {
                const json mirror = ParseOrNull(node->value);
                // The mirror holds the whole root, so a key missing from it is an answer (exists
                // is false) and not a failure.
                const json value = TreeJson::Normalized(TreeJson::Get(mirror, TreeJson::Below(path, *root)));
                co_return Snapshot{!value.is_null(), value, true};
            }
        }
    }
    std::rethrow_exception(failure);
}

void TreeDatabase::Set(const std::string& path, const json& value) {
    const json stored = TreeJson::Normalized(value);
    const std::string clean = TreeJson::Join(TreeJson::Split(path));
    // Tested after normalizing, so {}, [] and {"a":{}} are sent as deletes just like null.
    if (stored.is_null()) {
        _cache->Enqueue("DELETE", clean, {});
    } else {
        // Queued before the mirror is touched: a stop between the two steps still leaves the write
        // to be sent, whereas the other order could leave a local change that the server never
        // hears of.
        _cache->Enqueue("PUT", clean, stored.dump());
    }
    if (const std::string* root = SyncedRootOf(clean)) {
        if (const auto node = _cache->LoadNode(*root)) {
            json mirror = ParseOrNull(node->value);
            TreeJson::Set(mirror, TreeJson::Below(clean, *root), stored);
            StoreMirror(*root, mirror, node->version);
        } else if (*root == clean) {
            // Without a mirror only a write to the root itself gives a complete one; a child's
            // value alone would pass for the whole node. Version 0 makes the next poll fetch the
            // server's state.
            StoreMirror(*root, stored, 0);
        }
    }
    Resume();
}

void TreeDatabase::KeepSynced(const std::string& path) {
    const std::string root = TreeJson::Join(TreeJson::Split(path));
    // The cleaned path makes "a/b/" and "a/b" the same root, and a root already in the set gets no
    // second loop.
    if (_synced.insert(root).second) {
        SyncLoop(root).Forget();
    }
}

void TreeDatabase::Resume() {
    // Two loops would send the same head of the queue twice, so a running one is only told to look
    // again.
    if (_flushing) {
        _kickAgain = true;
        return;
    }
    FlushLoop().Forget();
}

Task<> TreeDatabase::FlushLoop() {
    const std::shared_ptr<bool> alive = _alive;
    _flushing = true;
    double backoff = _settings.firstBackoffSeconds;
    bool refresh = false;
    bool refreshed = false;
    while (true) {
        _kickAgain = false;
        // A copy, since Set may add to the queue during the waits below. The write stays queued
        // until it is removed by its seq.
        const std::optional<OfflineCache::Write> write = _cache->First();
        if (!write) {
            break;
        }
        std::string token;
        bool wait = false;
        bool stop = false;
        try {
            token = co_await _tokens(write->path, refresh);
        } catch (const CloudError& error) {
            // Nobody signed in for this write: it waits, in its place, for the next sign-in.
            wait = error.Unreachable();
            // A token that cannot be had now is worth a timed retry. Any other CloudError ends the
            // loop with the write still first in the queue, until Resume is called.
            stop = !wait;
        }
        if (!*alive) {
            co_return;
        }
        refresh = false;
        if (stop) {
            break;
        }
        if (!wait) {
            HttpRequest request = HttpRequest::Make(write->method, Url(write->path), write->body);
            request.headers.emplace_back("Authorization", "Bearer " + token);
            if (write->method == "PUT") {
                request.headers.emplace_back("Content-Type", "application/json");
            }
            request.timeoutSeconds = _settings.requestSeconds;
            const HttpResponse response = co_await _http->Send(std::move(request));
            if (!*alive) {
                co_return;
            }
            if (response.Ok()) {
                // Removed before the event, so handlers see a queue without it, and before the
                // next round, which would otherwise send it again.
                _cache->Remove(write->seq);
                backoff = _settings.firstBackoffSeconds;
                refreshed = false;
                WriteSent.Raise(write->path);
                if (_closing) {
                    co_return;
                }
                continue;
            }
            if (_closing) {
                co_return;
            }
            const CloudError error = CloudError::FromResponse(response);
            // One immediate retry with a fresh token. If that gets a 401 too, the write goes
            // through the wait below, which allows another refresh.
            if (response.status == 401 && !refreshed) {
                refresh = true;
                refreshed = true;
                continue;
            }
            // A token the server will not take is the session's trouble, not the write's: it waits.
            if (!error.Unreachable() && response.status != 401) {
                // A refusal is final; keeping the write would hold back every later one for ever.
                core::Log::Error("The cloud database refused a queued write to " + write->path + " (" +
                                 error.Code() + "); it is dropped.");
                _cache->Remove(write->seq);
                continue;
            }
        }
        co_await async::WaitForSecondsRealtime(backoff);
        if (!*alive) {
            co_return;
        }
        // With the default settings the waits are 0.5, 1, 2, 4, 8, 16 and then 30 seconds, until a
        // write is taken.
        backoff = std::min(backoff * 2.0, _settings.maxBackoffSeconds);
        refreshed = false;
    }
    // Cleared first, because Resume returns early while it is set. The kick matters when Resume
    // came during a token request that then failed: without it the queue would lie still.
    _flushing = false;
    if (_kickAgain) {
        Resume();
    }
}

// The root is taken by value so that the coroutine owns it after KeepSynced has returned.
Task<> TreeDatabase::SyncLoop(std::string root) {
    const std::shared_ptr<bool> alive = _alive;
    double backoff = _settings.firstBackoffSeconds;
    while (*alive) {
        // Loaded again each round, since Set and Get change the mirror too.
        const auto node = _cache->LoadNode(root);
        const int64_t since = node ? node->version : 0;
        std::string token;
        bool haveToken = true;
        bool signedOut = false;
        try {
            token = co_await _tokens(root, false);
        } catch (const CloudError& error) {
            haveToken = false;
            signedOut = !error.Unreachable();
        }
        if (!*alive || signedOut) {
            break;
        }
        if (haveToken) {
            HttpRequest request =
                HttpRequest::Make("GET", Url(root) + "?since=" + std::to_string(since) + "&wait=" +
                                             std::to_string(static_cast<int>(_settings.pollSeconds)));
            request.headers.emplace_back("Authorization", "Bearer " + token);
            // Longer than the wait asked of the server (45 seconds against 30 by default), so a
            // quiet poll can end with its answer and not with a timeout.
            request.timeoutSeconds = _settings.pollSeconds + 15.0;
            const HttpResponse response = co_await _pollHttp->Send(std::move(request));
            if (!*alive) {
                co_return;
            }
            if (response.status == 304) {
                backoff = _settings.firstBackoffSeconds;
                // Nothing new: polls again at once, as the server's own wait sets the pace.
                continue;
            }
            if (response.Ok()) {
                const json body = json::parse(response.body, nullptr, false);
                if (body.is_object() && body.contains("value")) {
                    StoreMirror(root, ApplyPending(root, TreeJson::Normalized(body["value"])),
                                VersionOf(response, body));
                    backoff = _settings.firstBackoffSeconds;
                    continue;
                }
            } else if (!CloudError::FromResponse(response).Unreachable() && response.status != 401) {
                core::Log::Warning("Keeping " + root +
                                   " synced stopped: " + CloudError::FromResponse(response).Code());
                break;
            }
        }
        co_await async::WaitForSecondsRealtime(backoff);
        if (!*alive) {
            co_return;
        }
        backoff = std::min(backoff * 2.0, _settings.maxBackoffSeconds);
    }
    if (*alive) {
        // Reads under this root no longer fall back to its mirror, and a later KeepSynced can
        // start a new loop.
        _synced.erase(root);
    }
}

} // namespace engine::net
