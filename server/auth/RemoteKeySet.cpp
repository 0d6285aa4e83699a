/*
 * Answers key lookups from a cached set and downloads the set again when an id is missing. Known
 * keys skip the fetch mutex; misses queue on it, so one download runs at a time.
 */
#include "server/auth/RemoteKeySet.h"

#include <httplib.h>

namespace server {

RemoteKeySet::RemoteKeySet(std::string url, const Clock& clock) : _url(std::move(url)), _clock(clock) {}

void RemoteKeySet::Fetch() {
    // scheme://host[:port]/path
    auto schemeEnd = _url.find("://");
    auto pathStart = _url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    std::string origin = _url.substr(0, pathStart);
    std::string path = pathStart == std::string::npos ? "/" : _url.substr(pathStart);
    httplib::Client client(origin);
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    auto response = client.Get(path.c_str());
    if (!response || response->status != 200)
        return;
    _keys.Replace(nlohmann::json::parse(response->body, nullptr, false));
}

std::shared_ptr<RsaKey> RemoteKeySet::Find(const std::string& keyId) {
    if (auto key = _keys.Find(keyId))
        return key;
    std::lock_guard lock(_fetchMutex);
    // Another thread may have fetched the key while this one waited.
    if (auto key = _keys.Find(keyId))
        return key;
    if (_clock.NowSeconds() - _lastFetch < 60)
        return nullptr;
    // Stamped before the download, so a failed fetch also uses up the minute.
    _lastFetch = _clock.NowSeconds();
    Fetch();
    return _keys.Find(keyId);
}

} // namespace server
