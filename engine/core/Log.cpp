/*
 * Sends each message to stderr, if its level is high enough, and then to every registered
 * listener. The listeners and the print level live in one process-wide registry, which the static
 * functions share. LogCapture is itself such a listener, registered from construction to
 * destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

namespace engine::core {
namespace {

struct Registry {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    LogLevel printLevel = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    Registry& registry = GetRegistry();
    const std::string text(message);
    // With the print level at Warning, an Info line skips stderr but still reaches the listeners
    // below.
    if (level >= registry.printLevel) {
        std::cerr << Prefix(level) << text << '\n';
    }
    // A listener may remove itself while being told, so walk a copy.
    const auto listeners = registry.listeners;
    // Because of the copy, a listener removed by an earlier one still gets this line, and one
    // added now starts with the next.
    for (const auto& [id, listener] : listeners) {
        listener(level, text);
    }
}

int Log::AddListener(Listener listener) {
    Registry& registry = GetRegistry();
    // Ids count up and are not reused, so removing an old id twice cannot hit a newer listener.
    const int id = registry.nextId++;
    registry.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& listeners = GetRegistry().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetPrintLevel(LogLevel level) {
    GetRegistry().printLevel = level;
}

// The listener holds this object's address, so the capture must stay put until its destructor
// unregisters it.
LogCapture::LogCapture()
    : _id(Log::AddListener([this](LogLevel level, const std::string& text) {
          _lines.push_back({level, text});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
}

// The whole text must be equal; a part of a line does not match.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.level == level; }));
}

} // namespace engine::core
