#pragma once
// A database connection manager. `Write` runs its function in a transaction and returns only after
// the transaction is durable; a function that throws rolls back its own work and the exception
// reaches the caller.
#include "server/store/SqlSession.h"

#include <functional>

namespace server {

class SqlBackend {
public:
    using Work = std::function<void(SqlSession&)>;
    // Called with (uid, version) for tree writes seen from other instances.
    using ChangeListener = std::function<void(const std::string& uid, int64_t version)>;

    virtual ~SqlBackend() = default;
    virtual void Read(const Work& work) = 0;
    virtual void Write(const Work& work) = 0;
    virtual bool Ping() = 0;
    virtual SqlDialect Dialect() const = 0;
    // After a committed write: tells other instances that an account's tree moved on. Best effort;
    // a poll that misses it still reads the store when its wait ends.
    virtual void AnnounceChange(const std::string& uid, int64_t version) = 0;
    virtual void ListenForChanges(ChangeListener listener) = 0;
    virtual void Close() = 0;
};

} // namespace server
