/*
 * Checks how the app decides whether the internet can be reached: the routing table names the
 * interface of the default route, and that interface's own files say whether it is up and has a
 * link. The parser is tested on plain strings, and the whole decision on small folder trees that
 * stand in for the system's. The last test covers the layer above, where an answer is cached and
 * can be forced.
 */
#include "engine/platform/InternetReachability.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::platform::InternetReachability;

// Same tab-separated columns as the kernel's route table. Addresses, flags and mask are
// hexadecimal.
constexpr const char* Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(InternetReachabilityTest, OnlyAnActiveDefaultRouteOffLoopbackCounts) {
    struct Case {
        const char* name;
        std::string table;
        std::optional<std::string> expected;
    };
    // A default route has destination and mask zero, and bit 1 of its flags says it is up. So 0003
    // counts, while 0002 has a gateway but is down. In the garbled table the broken and blank
    // lines are skipped, and eth1 still counts although its gateway is unreadable and its last
    // columns are absent.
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
    // Starts with a valid default route through wlan0 but an empty interface folder, so a test has
    // to write flags and link state before wlan0 can count as up. The folder is named after the
    // test, and leftovers of an aborted run are removed first.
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

    // Replaces the whole file. The stream is a temporary, so the text is on file before the next
    // statement reads it. The parent folder must exist.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }

    std::filesystem::path root;
    InternetReachability reach;
};

// Trees copied from a real machine (see data/sysfs/README.md): a working link there has flags 0x1003.
TEST(InternetReachabilityTest, TheLinkStateIsReadAsTheKernelReportsIt) {
    const std::pair<const char*, bool> cases[] = {
        {"connected", true},
        {"cable-out", false},
        {"switched-off", false},
    };
    for (const auto& [tree, expected] : cases) {
        InternetReachability reach;
        const std::filesystem::path root = std::filesystem::path(BRISTLE_TEST_DATA_DIR) / "sysfs" / tree;
        reach.routeTable = root / "route";
        reach.interfacesDir = root / "net";
        EXPECT_EQ(reach.Refresh(), expected) << tree;
    }
}

TEST_F(ReachabilityFilesTest, TheRouteInterfaceMustBeUpWithALink) {
    struct Case {
        const char* flags;
        const char* operstate; // nullptr: no such file
        const char* carrier;
        bool expected;
    };
    // Flags need bit 1: 0x1003 has it, 0x1002 does not. After that operstate decides, and
    // "dormant" loses even with a carrier. When operstate is "unknown" or absent the carrier
    // decides, and with neither file the answer is no.
    const Case cases[] = {
        {"0x1003\n", "up\n", "1\n", true},
        {"0x1043\n", "up\n", "1\n", true},
        {"0x1003\n", "down\n", "0\n", false},
        {"0x1003\n", "dormant\n", "1\n", false}, // a wireless link still authenticating
        {"0x1002\n", "up\n", "1\n", false},      // switched off by the administrator
        {"0x10d1\n", "unknown\n", "1\n", true},  // a tunnel or point-to-point link, working
        {"0x10d1\n", "unknown\n", "0\n", false},
        {"0x1003\n", nullptr, "1\n", true}, // an older kernel without operstate
        {"0x1003\n", nullptr, nullptr, false},
        {"garbage\n", "up\n", "1\n", false},
    };
    for (const Case& c : cases) {
        // Rebuilt for each row, or a file that a nullptr row leaves out would still be there from
        // the row before.
        std::filesystem::remove_all(root / "net" / "wlan0");
        std::filesystem::create_directories(root / "net" / "wlan0");
        Write("net/wlan0/flags", c.flags);
        if (c.operstate != nullptr) {
            Write("net/wlan0/operstate", c.operstate);
        }
        if (c.carrier != nullptr) {
            Write("net/wlan0/carrier", c.carrier);
        }
        EXPECT_EQ(reach.Refresh(), c.expected)
            << c.flags << (c.operstate ? c.operstate : "-") << (c.carrier ? c.carrier : "-");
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
    // The route below names "../outside", which from the net folder leads exactly here. These
    // files describe a working link, so following the name would give true.
    Write("outside/flags", "0x1043\n");
    Write("outside/operstate", "up\n");
    reach.interfacesDir = root / "net";
    Write("route", std::string(Header) + "../outside\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n");
    EXPECT_FALSE(reach.Refresh());
}

TEST_F(ReachabilityFilesTest, TheAnswerIsCachedUntilRefreshAndForcingWins) {
    Write("net/wlan0/operstate", "up\n");
    Write("net/wlan0/flags", "0x1043\n");
    // An hour, so the interval can't run out during the test and a changed answer has to come from
    // Refresh.
    reach.refreshSeconds = 3600.0;
    EXPECT_TRUE(reach.IsReachable());
    Write("net/wlan0/flags", "0x1002\n");
    EXPECT_TRUE(reach.IsReachable()) << "read again inside the refresh interval";
    EXPECT_FALSE(reach.Refresh());

    reach.ForceReachable(true);
    EXPECT_TRUE(reach.IsReachable());
    // Forced off while the files say the link is up again: Refresh reads them, yet the forced
    // answer stands. Lifting it with nullopt lets the real state show.
    reach.ForceReachable(false);
    Write("net/wlan0/flags", "0x1043\n");
    reach.Refresh();
    EXPECT_FALSE(reach.IsReachable());
    reach.ForceReachable(std::nullopt);
    EXPECT_TRUE(reach.IsReachable());
}

} // namespace
