/*
 * Keeps values in an ordered map and simulates storage faults on request. Reads consult a set of
 * failing keys and writes a single flag, each before the map is touched, so a simulated failure
 * leaves the stored values as they were. The two switches are independent: a key whose reads fail
 * can still be written.
 */
#include "engine/platform/MemoryKeyValueStore.h"

#include "engine/platform/PlatformError.h"

namespace engine::platform {

std::optional<std::string> MemoryKeyValueStore::Get(std::string_view key) const {
    if (_failReads.contains(key)) {
        throw PlatformError("memory store: read of '" + std::string(key) + "' failed (simulated)");
    }
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryKeyValueStore::Set(std::string_view key, std::string_view value) {
    if (_failWrites) {
        throw PlatformError("memory store: write of '" + std::string(key) + "' failed (simulated)");
    }
    _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryKeyValueStore::Delete(std::string_view key) {
    if (_failWrites) {
        throw PlatformError("memory store: delete of '" + std::string(key) + "' failed (simulated)");
    }
    // Deleting an absent key does nothing, but with failing writes it still throws.
    if (const auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
    }
}

bool MemoryKeyValueStore::Has(std::string_view key) const {
    if (_failReads.contains(key)) {
        throw PlatformError("memory store: read of '" + std::string(key) + "' failed (simulated)");
    }
    return _values.find(key) != _values.end();
}

} // namespace engine::platform
