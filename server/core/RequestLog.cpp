/*
 * Formats log lines and writes them to the stream given at construction. Request and Note both
 * pass through Line, which adds the time and holds the mutex while writing, so lines from several
 * threads do not mix.
 */
#include "server/core/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace server {

static std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    auto seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // gmtime_r fills the caller's struct, so threads do not share a buffer; its years count from
    // 1900 and its months from 0.
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

void RequestLog::Line(const std::string& text) {
    // A null stream turns logging off.
    if (!_out)
        return;
    std::string line = Timestamp() + " " + text + "\n";
    std::lock_guard lock(_mutex);
    _out->write(line.data(), static_cast<std::streamsize>(line.size()));
    _out->flush();
}

void RequestLog::Request(const std::string& method, const std::string& path, int status,
                         double milliseconds) {
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.1f", milliseconds);
    Line(method + " " + path + " " + std::to_string(status) + " " + duration);
}

void RequestLog::Note(const std::string& text) {
    Line(text);
}

} // namespace server
