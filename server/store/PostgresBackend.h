#pragma once
// PostgreSQL through a pool of libpq connections. Tree writes are announced on the notification
// channel `bristle_tree`, which every instance listens to, so long polls see writes made elsewhere.
#include "server/store/SqlBackend.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

class PostgresConnection;

class PostgresBackend final : public SqlBackend {
public:
    PostgresBackend(std::string url, size_t connections);
    ~PostgresBackend() override;

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    bool Ping() override;
    SqlDialect Dialect() const override { return SqlDialect::Postgres; }
    void AnnounceChange(const std::string& uid, int64_t version) override;
    void ListenForChanges(ChangeListener listener) override;
    void Close() override;

private:
    class Lease;
    std::unique_ptr<PostgresConnection> Take();
    void Give(std::unique_ptr<PostgresConnection> connection);
    void ListenLoop(const ChangeListener& listener);

    std::string _url;
    size_t _capacity;
    size_t _open = 0;
    std::mutex _poolMutex;
    std::condition_variable _poolReady;
    std::vector<std::unique_ptr<PostgresConnection>> _idle;
    std::atomic<bool> _closing{false};
    std::thread _listener;
};

} // namespace server
