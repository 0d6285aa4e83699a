#pragma once
// The device's store of named text values (preferences, the local save, sign-in details).
//
// Every write is durable and atomic on its own: after a crash a key holds its old or its new value.
// Failures to read or write the medium throw PlatformError; a missing key is not a failure.

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    // Deleting a key that is not there does nothing.
    virtual void Delete(std::string_view key) = 0;
    virtual bool Has(std::string_view key) const = 0;
};

} // namespace engine::platform
