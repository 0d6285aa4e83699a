#include "engine/platform/InternetReachability.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::platform {

namespace {

constexpr unsigned long RouteUp = 0x1;       // RTF_UP
constexpr unsigned long InterfaceIsUp = 0x1; // IFF_UP: switched on by the administrator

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

// The file's first word; empty when it is missing or unreadable (carrier of a switched-off interface).
std::string ReadWord(const std::filesystem::path& path) {
    std::istringstream text(ReadFile(path));
    std::string word;
    text >> word;
    return word;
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
    const std::filesystem::path folder = interfacesDir / name;
    std::string flagsText = ReadWord(folder / "flags");
    if (flagsText.rfind("0x", 0) == 0) {
        flagsText = flagsText.substr(2);
    }
    const auto flags = Hex(flagsText);
    if (!flags.has_value() || (*flags & InterfaceIsUp) == 0) {
        return false;
    }
    // sysfs leaves the "running" bit out of flags; the link state is operstate (RFC 2863), and carrier
    // where the driver cannot tell (tunnels and point-to-point links report "unknown").
    const std::string state = ReadWord(folder / "operstate");
    if (state == "up") {
        return true;
    }
    if (state.empty() || state == "unknown") {
        return ReadWord(folder / "carrier") == "1";
    }
    return false; // down, lowerlayerdown, dormant, testing, notpresent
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
