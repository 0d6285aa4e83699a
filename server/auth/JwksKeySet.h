#pragma once
#include "server/auth/KeySource.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace server {

// The RSA keys of one JWK set document ({"keys": [...]}); keys of other types are skipped.
class JwksKeySet final : public KeySource {
public:
    JwksKeySet() = default;
    explicit JwksKeySet(const nlohmann::json& document) { Replace(document); }
    // Returns the number of usable keys read.
    size_t Replace(const nlohmann::json& document);
    std::shared_ptr<RsaKey> Find(const std::string& keyId) override;

private:
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<RsaKey>> _keys;
};

} // namespace server
