#pragma once
#include "server/auth/JwksKeySet.h"
#include "server/core/Clock.h"

#include <mutex>
#include <string>

namespace server {

// An issuer's published JWK set, fetched over HTTPS (certificate checked) and fetched again when a
// token names a key it does not know (issuers rotate keys), at most once a minute.
class RemoteKeySet final : public KeySource {
public:
    RemoteKeySet(std::string url, const Clock& clock);
    std::shared_ptr<RsaKey> Find(const std::string& keyId) override;

private:
    void Fetch();

    std::string _url;
    const Clock& _clock;
    JwksKeySet _keys;
    std::mutex _fetchMutex;
    int64_t _lastFetch = -1000000;
};

} // namespace server
