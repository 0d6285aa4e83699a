#pragma once
// SQLite in WAL mode. One writer thread owns the write connection and commits every write that is
// waiting together (group commit), so many clients share one disk sync; reads run on a pool of
// read connections in parallel with it.
#include "server/store/SqlBackend.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace server {

class SqliteConnection;

class SqliteBackend final : public SqlBackend {
public:
    // `fullSync`: sync every commit to disk (survives power loss), else only to the OS (survives a
    // crash of the process).
    SqliteBackend(std::string path, bool fullSync);
    ~SqliteBackend() override;

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    bool Ping() override;
    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }
    void AnnounceChange(const std::string&, int64_t) override {}
    void ListenForChanges(ChangeListener) override {}
    void Close() override;

private:
    struct Job {
        const Work* work;
        std::promise<void> done;
    };

    void WriterLoop();
    std::unique_ptr<SqliteConnection> TakeReader();
    void ReturnReader(std::unique_ptr<SqliteConnection> connection);

    std::string _path;
    bool _fullSync;
    std::unique_ptr<SqliteConnection> _writer;
    std::mutex _jobsMutex;
    std::condition_variable _jobsReady;
    std::deque<Job*> _jobs;
    bool _closing = false;
    std::thread _writerThread;
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<SqliteConnection>> _readers;
};

} // namespace server
