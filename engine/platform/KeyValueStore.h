#pragma once
// The device's key/value store: one SQLite file in the profile folder.
//
// Each Set or Delete is one transaction committed with one full sync of the store's write-ahead log
// ("<name>-wal", folded into the file at the next Open), so a process killed mid-write leaves the old
// or the new value, and closing writes nothing. A file that is not a readable database is never deleted: Open
// logs an error, moves it aside as "<name>.corrupt-<UTC time>" and starts an empty store in its place.

#include "engine/platform/IKeyValueStore.h"

#include <filesystem>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::platform {

class KeyValueStore final : public IKeyValueStore {
public:
    KeyValueStore() = default;
    explicit KeyValueStore(const std::filesystem::path& path) { Open(path); }
    ~KeyValueStore() override;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Closes any file already open. Throws PlatformError when the file cannot be opened or created
    // (missing folder, no permission, locked by another process).
    void Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    const std::filesystem::path& Path() const { return _path; }
    // Where the last Open moved an unreadable file, if it had to.
    const std::optional<std::filesystem::path>& MovedAside() const { return _movedAside; }

    // All of these throw PlatformError on a closed store or a failing medium.
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
    bool Has(std::string_view key) const override;

    // The store the game reads its preferences and save from; the app sets it after opening the
    // profile. Until then an in-memory store stands in (and a warning says so once).
    static IKeyValueStore& Device();
    static void SetDevice(IKeyValueStore* store);

private:
    enum class OpenResult { Opened, Unreadable };
    OpenResult TryOpen(std::string& error);
    void MoveAside(const std::string& reason);
    void Fail(const char* action) const;

    std::filesystem::path _path;
    std::optional<std::filesystem::path> _movedAside;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _set = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

} // namespace engine::platform
