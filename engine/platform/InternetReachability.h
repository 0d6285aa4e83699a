#pragma once
// Whether the device could reach the internet, without asking any host: on Linux, the interface that
// carries the default route (from /proc/net/route) is switched on and has a link (its operstate, or
// its carrier when the state is unknown, under /sys/class/net).
// The answer is cached for `refreshSeconds`, so a button that asks every click never stalls a frame.
// Tests and players without a network stack force the answer.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

class InternetReachability final {
public:
    // The files read; tests point them at fixtures.
    std::filesystem::path routeTable = "/proc/net/route";
    std::filesystem::path interfacesDir = "/sys/class/net";
    double refreshSeconds = 2.0;

    bool IsReachable();
    // Reads the files again now.
    bool Refresh();

    // Nothing forces the answer: the network decides.
    void ForceReachable(std::optional<bool> value) { _forced = value; }
    std::optional<bool> Forced() const { return _forced; }

    // The interfaces of `routeTable` text (the kernel's format: a header line, then one route per line
    // with hexadecimal destination, flags and mask) that hold an active default route, first match.
    static std::optional<std::string> DefaultRouteInterface(std::string_view routeTable);

    // The whole run's instance; BRISTLE_INTERNET=on|off in the environment forces it from the start.
    static InternetReachability& Current();

private:
    bool InterfaceUp(const std::string& name) const;

    std::optional<bool> _forced;
    std::optional<bool> _cached;
    std::chrono::steady_clock::time_point _readAt{};
};

} // namespace engine::platform
