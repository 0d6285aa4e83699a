#pragma once
// A throwaway PostgreSQL cluster from the machine's own PostgreSQL binaries: initdb in a temporary
// folder, the server on a free loopback port, everything removed at the end. PostgreSQL refuses to
// run as root, so as root the cluster belongs to the `postgres` user.
#include <memory>
#include <string>
#include <sys/types.h>

namespace servertest {

class PostgresCluster {
public:
    // Empty when no PostgreSQL binaries are installed. Tests skip the disk syncs; a benchmark that
    // wants honest figures asks for a `durable` cluster.
    static std::unique_ptr<PostgresCluster> Start(bool durable = false);
    // The one cluster of this test process, started at first use; empty when it cannot start.
    static PostgresCluster* Shared();
    ~PostgresCluster();

    // A connection URL for a new, empty database.
    std::string NewDatabase();
    std::string Url(const std::string& database) const;
    int Port() const { return _port; }

private:
    PostgresCluster() = default;
    std::string _bin;
    std::string _dir;
    std::string _log;
    int _port = 0;
    bool _asPostgresUser = false;
    int _databases = 0;
};

} // namespace servertest
