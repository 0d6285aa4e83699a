/*
 * Queues writes for a single thread that commits them in batches, and runs reads on the callers'
 * own threads with pooled connections. Write puts a pointer to a job on its stack into the queue
 * and blocks until the writer has settled that job's promise after the commit. Each job runs in a
 * savepoint, so one that throws loses only its own changes. Close refuses new writes, lets the
 * queue drain and joins the writer.
 */
#include "server/store/SqliteBackend.h"

#include "server/core/ApiError.h"
#include "server/store/SqliteConnection.h"

namespace server {

// Enough to share one sync among every client that is waiting, small enough to keep latency even.
static constexpr size_t kMaxBatch = 512;

SqliteBackend::SqliteBackend(std::string path, bool fullSync)
    : _path(std::move(path)), _fullSync(fullSync),
      _writer(std::make_unique<SqliteConnection>(_path, fullSync)) {
    // Started last, since the loop uses the write connection and the queue at once.
    _writerThread = std::thread([this] { WriterLoop(); });
}

SqliteBackend::~SqliteBackend() {
    Close();
}

void SqliteBackend::Close() {
    {
        std::lock_guard lock(_jobsMutex);
        if (_closing)
            return;
        _closing = true;
    }
    _jobsReady.notify_all();
    if (_writerThread.joinable())
        _writerThread.join();
}

// The work runs on the writer thread, not the caller's. Work that itself called Write would wait
// for the thread it is running on and never finish.
void SqliteBackend::Write(const Work& work) {
    Job job{&work, {}};
    auto done = job.done.get_future();
    {
        std::lock_guard lock(_jobsMutex);
        if (_closing)
            throw ApiError(503, "unavailable", "The server is shutting down.");
        _jobs.push_back(&job);
    }
    _jobsReady.notify_one();
    // Blocks until the batch is settled, which keeps the job and the work it points to alive, and
    // rethrows the job's failure here.
    done.get();
}

void SqliteBackend::WriterLoop() {
    std::vector<Job*> batch;
    for (;;) {
        {
            std::unique_lock lock(_jobsMutex);
            _jobsReady.wait(lock, [&] { return !_jobs.empty() || _closing; });
            // Writes accepted before the close still finish: their callers are waiting.
            if (_jobs.empty())
                return;
            // With 600 jobs waiting, this round takes 512 and leaves 88 for the next.
            while (!_jobs.empty() && batch.size() < kMaxBatch) {
                batch.push_back(_jobs.front());
                _jobs.pop_front();
            }
        }
        std::vector<std::exception_ptr> failures(batch.size());
        try {
            // Takes the write lock at once instead of at the first changing statement, so waiting
            // for it happens before any job has run.
            _writer->ExecScript("BEGIN IMMEDIATE");
            for (size_t i = 0; i < batch.size(); ++i) {
                _writer->ExecScript("SAVEPOINT job");
                try {
                    (*batch[i]->work)(*_writer);
                    _writer->ExecScript("RELEASE job");
                } catch (...) {
                    failures[i] = std::current_exception();
                    // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE
                    // after it removes it. If the second of three jobs throws, the first and third
                    // still commit.
                    _writer->ExecScript("ROLLBACK TO job");
                    _writer->ExecScript("RELEASE job");
                }
            }
            _writer->ExecScript("COMMIT");
        } catch (...) {
            try {
                _writer->ExecScript("ROLLBACK");
            } catch (...) {
            }
            // The inner handler has ended, so this is again the error that broke the batch.
            // Nothing was committed, so every job gets it, even those whose work had succeeded.
            auto failure = std::current_exception();
            for (auto& f : failures)
                f = failure;
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            if (failures[i])
                batch[i]->done.set_exception(failures[i]);
            else
                batch[i]->done.set_value();
        }
        // The callers may have returned by now and their jobs be gone, so the pointers must not be
        // used again.
        batch.clear();
    }
}

std::unique_ptr<SqliteConnection> SqliteBackend::TakeReader() {
    {
        std::lock_guard lock(_readersMutex);
        if (!_readers.empty()) {
            auto connection = std::move(_readers.back());
            _readers.pop_back();
            return connection;
        }
    }
    // Opened outside the lock and without a limit, so the pool grows to the largest number of
    // reads that ran at once.
    return std::make_unique<SqliteConnection>(_path, _fullSync);
}

void SqliteBackend::ReturnReader(std::unique_ptr<SqliteConnection> connection) {
    std::lock_guard lock(_readersMutex);
    _readers.push_back(std::move(connection));
}

void SqliteBackend::Read(const Work& work) {
    auto connection = TakeReader();
    // The transaction gives all statements of the work one snapshot. It stands outside the try: if
    // it fails, there is nothing to roll back and the connection is dropped.
    connection->ExecScript("BEGIN");
    try {
        work(*connection);
        connection->ExecScript("COMMIT");
    } catch (...) {
        connection->ExecScript("ROLLBACK");
        ReturnReader(std::move(connection));
        throw;
    }
    ReturnReader(std::move(connection));
}

bool SqliteBackend::Ping() {
    try {
        Read([](SqlSession& session) { session.Exec("SELECT 1"); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace server
