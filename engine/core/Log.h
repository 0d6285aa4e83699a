#pragma once
// The engine's log: three levels, printed to stderr and handed to listeners (the debug console, tests).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

enum class LogLevel { Info, Warning, Error };

class Log final {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Listeners are called in the order they were added; the returned id removes one.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lowest level printed to stderr; listeners always hear every line.
    static void SetPrintLevel(LogLevel level);
};

// Collects log lines while alive; tests use it to assert on exact texts.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    int _id;
    std::vector<Line> _lines;
};

} // namespace engine::core
