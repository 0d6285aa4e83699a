#pragma once
// HTTP and HTTPS over libcurl, on a worker thread of its own that runs every exchange at once; each
// answer resumes its task on the main thread at the start of a frame, so no frame ever waits on the
// network. An answer is never an exception: HTTP errors come back with their status, and a failed
// connection with status 0 and the reason.

#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"

#include <memory>

namespace engine::net {

class HttpClient final {
public:
    HttpClient();
    // Ends the exchanges under way; their tasks are let go, not resumed.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Needs a current engine (the answer comes back through its frame).
    async::Task<HttpResponse> Send(HttpRequest request);
    // Exchanges sent and not yet answered on the main thread.
    int Pending() const;
    // Blocks until the worker has every exchange answered, at most `seconds`; true when it has. The
    // answers still resume their tasks only when the engine runs what arrived.
    bool WaitIdle(double seconds) const;

    // Percent-encodes one path segment or query value.
    static std::string Escape(const std::string& text);

private:
    struct Worker;
    std::shared_ptr<Worker> _worker;
    std::shared_ptr<int> _pending;
};

} // namespace engine::net
