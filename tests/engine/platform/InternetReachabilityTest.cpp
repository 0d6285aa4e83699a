#include "engine/platform/InternetReachability.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::platform::InternetReachability;

constexpr const char* Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(InternetReachabilityTest, OnlyAnActiveDefaultRouteOffLoopbackCounts) {
    struct Case {
        const char* name;
        std::string table;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"default route",
         std::string(Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n" +
             "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         "wlan0"},
        {"only a local network",
         std::string(Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", std::nullopt},
        {"default route down",
         std::string(Header) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", std::nullopt},
        {"loopback", std::string(Header) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         std::nullopt},
        {"garbled lines",
         std::string(Header) + "eth0\tzz\t0\t1\n\n" + "eth1\t00000000\tx\t0003\t0\t0\t0\t00000000\n", "eth1"},
        {"empty", "", std::nullopt},
        // The first line is the header even when it looks like a route.
        {"header only", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InternetReachability::DefaultRouteInterface(c.table), c.expected) << c.name;
    }
}

class ReachabilityFilesTest : public ::testing::Test {
protected:
    ReachabilityFilesTest() {
        root =
            std::filesystem::temp_directory_path() /
            ("bristle_reach_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "net" / "wlan0");
        reach.routeTable = root / "route";
        reach.interfacesDir = root / "net";
        Write("route", std::string(Header) + "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    }
    ~ReachabilityFilesTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }

    std::filesystem::path root;
    InternetReachability reach;
};

TEST_F(ReachabilityFilesTest, TheRouteInterfaceMustBeUpAndRunning) {
    const std::pair<const char*, bool> cases[] = {
        {"0x1043\n", true},  // up, running, multicast
        {"0x1003\n", false}, // up without a link
        {"0x1040\n", false}, // administratively down
        {"garbage\n", false},
    };
    for (const auto& [flags, expected] : cases) {
        Write("net/wlan0/flags", flags);
        EXPECT_EQ(reach.Refresh(), expected) << flags;
    }
    std::filesystem::remove(root / "net" / "wlan0" / "flags");
    EXPECT_FALSE(reach.Refresh());
}

TEST_F(ReachabilityFilesTest, MissingFilesMeanUnreachable) {
    reach.routeTable = root / "absent";
    EXPECT_FALSE(reach.Refresh());
}

TEST_F(ReachabilityFilesTest, AnInterfaceNameCannotLeaveTheInterfacesFolder) {
    std::filesystem::create_directories(root / "outside");
    Write("outside/flags", "0x1043\n");
    reach.interfacesDir = root / "net";
    Write("route", std::string(Header) + "../outside\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n");
    EXPECT_FALSE(reach.Refresh());
}

TEST_F(ReachabilityFilesTest, TheAnswerIsCachedUntilRefreshAndForcingWins) {
    Write("net/wlan0/flags", "0x1043\n");
    reach.refreshSeconds = 3600.0;
    EXPECT_TRUE(reach.IsReachable());
    Write("net/wlan0/flags", "0x1002\n");
    EXPECT_TRUE(reach.IsReachable()) << "read again inside the refresh interval";
    EXPECT_FALSE(reach.Refresh());

    reach.ForceReachable(true);
    EXPECT_TRUE(reach.IsReachable());
    reach.ForceReachable(false);
    Write("net/wlan0/flags", "0x1043\n");
    reach.Refresh();
    EXPECT_FALSE(reach.IsReachable());
    reach.ForceReachable(std::nullopt);
    EXPECT_TRUE(reach.IsReachable());
}

} // namespace
