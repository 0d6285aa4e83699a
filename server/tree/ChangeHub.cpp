/*
 * Lets threads sleep until an account's version passes a given number. Entries are shared per uid
 * and live only while a Watch on that uid exists, so a version published with nobody watching is
 * dropped. One mutex guards the map, the watcher counts and the versions.
 */
#include "server/tree/ChangeHub.h"

#include <chrono>

namespace server {

ChangeHub::Watch::Watch(ChangeHub& hub, std::string uid) : _hub(hub), _uid(std::move(uid)) {
    std::lock_guard lock(_hub._mutex);
    auto& entry = _hub._entries[_uid];
    if (!entry)
        entry = std::make_shared<Entry>();
    ++entry->watchers;
}

ChangeHub::Watch::~Watch() {
    std::lock_guard lock(_hub._mutex);
    auto found = _hub._entries.find(_uid);
    if (found != _hub._entries.end() && --found->second->watchers == 0)
        _hub._entries.erase(found);
}

bool ChangeHub::Watch::WaitBeyond(int64_t since, int64_t timeoutMillis) {
    std::unique_lock lock(_hub._mutex);
    // The wait releases the mutex. Its predicate is tested before sleeping too, so a version
    // published since registration returns at once.
    auto entry = _hub._entries.at(_uid);
    return entry->changed.wait_for(lock, std::chrono::milliseconds(timeoutMillis),
                                   [&] { return _hub._closing || entry->version > since; });
}

void ChangeHub::Publish(const std::string& uid, int64_t version) {
    std::lock_guard lock(_mutex);
    auto found = _entries.find(uid);
    if (found == _entries.end())
        return;
    // Late or repeated versions are ignored: after 7, a 6 wakes nobody.
    if (version > found->second->version) {
        found->second->version = version;
        found->second->changed.notify_all();
    }
}

void ChangeHub::Close() {
    std::lock_guard lock(_mutex);
    _closing = true;
    for (auto& [uid, entry] : _entries)
        entry->changed.notify_all();
}

} // namespace server
