#include "engine/platform/InternetReachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::platform {

namespace {

constexpr unsigned long RouteUp = 0x1;           // RTF_UP
constexpr unsigned long InterfaceIsUp = 0x1;     // IFF_UP
constexpr unsigned long InterfaceRunning = 0x40; // IFF_RUNNING: a cable or a link

std::optional<unsigned long> Hex(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (end == nullptr || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::optional<std::string> InternetReachability::DefaultRouteInterface(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (header) {
            header = false;
            continue;
        }
        std::istringstream fields(line);
        std::vector<std::string> columns;
        for (std::string column; fields >> column;) {
            columns.push_back(column);
        }
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        if (columns.size() < 8 || columns[0] == "lo") {
            continue;
        }
        const auto destination = Hex(columns[1]);
        const auto flags = Hex(columns[3]);
        const auto mask = Hex(columns[7]);
        if (destination == 0ul && mask == 0ul && flags.has_value() && (*flags & RouteUp) != 0) {
            return columns[0];
        }
    }
    return std::nullopt;
}

bool InternetReachability::InterfaceUp(const std::string& name) const {
    // A name from the route table must not walk out of the interfaces folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        return false;
    }
    std::string text = ReadFile(interfacesDir / name / "flags");
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.rfind("0x", 0) == 0) {
        text = text.substr(2);
    }
    const auto flags = Hex(text);
    return flags.has_value() && (*flags & InterfaceIsUp) != 0 && (*flags & InterfaceRunning) != 0;
}

bool InternetReachability::Refresh() {
    _readAt = std::chrono::steady_clock::now();
#ifdef __linux__
    const auto name = DefaultRouteInterface(ReadFile(routeTable));
    _cached = name.has_value() && InterfaceUp(*name);
#else
    // Other desktops have no cheap local answer; the cloud calls report their own failures.
    _cached = true;
#endif
    return *_cached;
}

bool InternetReachability::IsReachable() {
    if (_forced.has_value()) {
        return *_forced;
    }
    const auto age = std::chrono::duration<double>(std::chrono::steady_clock::now() - _readAt).count();
    if (!_cached.has_value() || age >= refreshSeconds) {
        return Refresh();
    }
    return *_cached;
}

InternetReachability& InternetReachability::Current() {
    static InternetReachability current = [] {
        InternetReachability made;
        if (const char* setting = std::getenv("BRISTLE_INTERNET")) {
            const std::string value(setting);
            if (value == "on") {
                made.ForceReachable(true);
            } else if (value == "off") {
                made.ForceReachable(false);
            }
        }
        return made;
    }();
    return current;
}

} // namespace engine::platform
