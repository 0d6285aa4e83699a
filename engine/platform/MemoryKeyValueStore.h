#pragma once
// In-memory key/value store for tests of game code; it can be told to fail writes like a full disk and
// reads like a locked database.

#include "engine/platform/IKeyValueStore.h"

#include <map>
#include <set>
#include <string>

namespace engine::platform {

class MemoryKeyValueStore final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    bool Has(std::string_view key) const override;

    // While set, Set and Delete throw PlatformError and change nothing.
    void SetFailWrites(bool fail) { _failWrites = fail; }
    // Until cleared, Get and Has of that key throw PlatformError.
    void FailReadsOf(std::string key) { _failReads.insert(std::move(key)); }
    void ClearFailReads() { _failReads.clear(); }
    size_t Size() const { return _values.size(); }
    void Clear() { _values.clear(); }

private:
    std::map<std::string, std::string, std::less<>> _values;
    bool _failWrites = false;
    std::set<std::string, std::less<>> _failReads;
};

} // namespace engine::platform
