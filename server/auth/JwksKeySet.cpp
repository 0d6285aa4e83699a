/*
 * Turns a JWK set into a map from key id to RSA key and answers lookups from it, with one mutex
 * guarding both the swap and the reads.
 */
#include "server/auth/JwksKeySet.h"

namespace server {

size_t JwksKeySet::Replace(const nlohmann::json& document) {
    std::map<std::string, std::shared_ptr<RsaKey>> keys;
    if (document.is_object() && document.contains("keys") && document["keys"].is_array()) {
        for (const auto& jwk : document["keys"]) {
            if (!jwk.is_object() || !jwk.contains("kid") || !jwk["kid"].is_string())
                continue;
            if (jwk.contains("use") && jwk["use"] != "sig")
                continue;
            if (auto key = RsaKey::FromJwk(jwk))
                keys[jwk["kid"].get<std::string>()] = std::move(key);
        }
    }
    // The new keys are built before the lock is taken, so lookups wait only for the swap.
    std::lock_guard lock(_mutex);
    _keys = std::move(keys);
    return _keys.size();
}

std::shared_ptr<RsaKey> JwksKeySet::Find(const std::string& keyId) {
    std::lock_guard lock(_mutex);
    auto found = _keys.find(keyId);
    return found == _keys.end() ? nullptr : found->second;
}

} // namespace server
