#pragma once
// The server's log: one line per request (time, method, path, status, milliseconds) and start-up
// notes. Callers never pass bodies, headers or query strings, which is where secrets travel.
#include <mutex>
#include <ostream>
#include <string>

namespace server {

class RequestLog {
public:
    explicit RequestLog(std::ostream* out) : _out(out) {}
    void Request(const std::string& method, const std::string& path, int status, double milliseconds);
    void Note(const std::string& text);

private:
    void Line(const std::string& text);
    std::ostream* _out;
    std::mutex _mutex;
};

} // namespace server
