/*
 * Checks the small readers that turn kernel text files and system queries into figures. Made-up
 * files under a temporary root stand in for /proc and /sys, so those results do not depend on the
 * machine; the disk and interface checks also ask the real system and therefore assert only
 * bounds. Input that is missing or malformed has to give nullopt, which callers can tell from a
 * real zero. CpuLoad keeps the reading before, so the order of its calls within a test matters.
 */
#include "platform/signals/system/readers/CpuTicks.hpp"
#include "platform/signals/system/readers/DiskSpace.hpp"
#include "platform/signals/system/readers/MemoryStall.hpp"
#include "platform/signals/system/readers/NetworkLinks.hpp"
#include "platform/signals/system/readers/ProcFiles.hpp"
#include "platform/signals/system/readers/ThermalZones.hpp"
#include "platform/signals/system/readers/Uptime.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A folder standing in for /proc or /sys, filled by each test.
struct FakeRoot {
    // Removes the folder and its files when the test's FakeRoot goes out of scope.
    QTemporaryDir dir;
    fs::path path() const { return dir.path().toStdString(); }
    fs::path write(const fs::path& relative, const std::string& text) const {
        const fs::path file = path() / relative;
        // Creates the parents so that a test can name nested files directly. Writing the same name
        // again replaces the old text.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
};

TEST(ProcFiles, ASmallFileIsReadWholeUpToItsLimitAndRefusedPastIt) {
    FakeRoot root;
    // Longer than a page, as /proc/stat is on a machine of many cores.
    const std::string text = std::string(9000, 'x') + "\n";
    const auto file = root.write("stat", text);
    // The text is 9001 bytes and the limit is inclusive: 9001 returns all of it, while 9000
    // returns nothing and not a shortened text.
    EXPECT_EQ(readSmallFile(file, text.size()), text);
    EXPECT_EQ(readSmallFile(file, text.size() - 1), std::nullopt);
    // An empty file was still read, so it gives an empty string; nullopt is kept for a failed
    // read.
    EXPECT_EQ(readSmallFile(root.write("empty", ""), 16), std::string());
    EXPECT_EQ(readSmallFile(root.path() / "missing", 16), std::nullopt);
}

TEST(CpuTicks, ReadsTheSummaryLineWithInterruptsAsSystemAndDiskWaitsAsIdle) {
    FakeRoot root;
    const auto stat = root.write("stat", "cpu  100 5 40 800 20 3 2 0 0 0\ncpu0 50 2 20 400 10 1 1 0 0 0\nintr 1\n");
    // The columns are user, nice, system, idle, iowait, irq and softirq. System is 40 + 3 + 2 = 45
    // and idle is 800 + 20 = 820. The cpu0 line after the summary adds nothing.
    EXPECT_EQ(CpuTicks::read(stat), (CpuTicks{.user = 100, .system = 45, .idle = 820, .nice = 5}));

    // Three figures stop before idle, the fourth column, without which no share can be worked out.
    const auto shortLine = root.write("short", "cpu  1 2 3\n");
    // The label has to match as a whole: cpu0 begins like the summary but covers one core.
    const auto noSummary = root.write("none", "cpu0 1 2 3 4\n");
    const auto garbage = root.write("garbage", "cpu  1 2 x 4\n");
    EXPECT_EQ(CpuTicks::read(shortLine), std::nullopt);
    EXPECT_EQ(CpuTicks::read(noSummary), std::nullopt);
    EXPECT_EQ(CpuTicks::read(garbage), std::nullopt);
    EXPECT_EQ(CpuTicks::read(root.path() / "missing"), std::nullopt);
}

TEST(CpuLoad, FirstReadingGivesNothingThenTheBusyShareOfTheTicksBetween) {
    CpuLoad load;
    EXPECT_EQ(load.sample({.user = 100, .system = 100, .idle = 800, .nice = 0}), std::nullopt);
    // Since the first reading user rose by 30, system by 10, nice by 10 and idle by 50, so 50 of
    // 100 ticks were busy.
    EXPECT_DOUBLE_EQ(*load.sample({.user = 130, .system = 110, .idle = 850, .nice = 10}), 50.0);
    // Nothing passed: no figure, and the reading still replaces the stored one.
    EXPECT_EQ(load.sample({.user = 130, .system = 110, .idle = 850, .nice = 10}), std::nullopt);
    // Only idle moved, by 100, which makes a true 0.0 where the call before had no ticks to divide
    // by and gave nothing.
    EXPECT_DOUBLE_EQ(*load.sample({.user = 130, .system = 110, .idle = 950, .nice = 10}), 0.0);

    // A counter that wrapped between two readings.
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    CpuLoad wrapped;
    (void)wrapped.sample({.user = top - 9, .system = 0, .idle = 0, .nice = 0}); // the first gives nothing
    // Unsigned subtraction carries over the wrap: from top - 9 to 10 is 20 ticks. With 20 idle
    // ticks beside them the load is half.
    EXPECT_DOUBLE_EQ(*wrapped.sample({.user = 10, .system = 0, .idle = 20, .nice = 0}), 50.0);
}

TEST(ThermalZones, TheHottestZoneJudgedByItsOwnTripPointsSetsTheLevel) {
    struct Zone {
        std::string temp;
        std::vector<std::pair<std::string, std::string>> trips;
    };
    // Temperatures are in thousandths of a degree. Passing an active point leaves the level at 0,
    // passive gives 1, hot 2 and critical 3, and a point counts once it is equalled, as 105000
    // shows. Without trip points fixed limits apply, so 82000 gives 1 and 91000 gives 2. A trip at
    // 0 is ignored, or any temperature would pass it.
    const std::vector<std::pair<std::string, Zone>> fanAndTrips{
        {"cool", {"45000\n", {{"active", "40000"}, {"passive", "85000"}, {"critical", "105000"}}}},
        {"throttling", {"86000\n", {{"active", "40000"}, {"passive", "85000"}, {"critical", "105000"}}}},
        {"hot", {"96000\n", {{"passive", "85000"}, {"hot", "95000"}, {"critical", "105000"}}}},
        {"critical", {"105000\n", {{"passive", "85000"}, {"critical", "105000"}}}},
        {"no trips, warm", {"82000\n", {}}},
        {"no trips, very hot", {"91000\n", {}}},
        {"disabled trip", {"50000\n", {{"passive", "0"}}}},
    };
    // Matched to the cases by index, so a new case needs its level at the same place here.
    const std::vector<int> expected{0, 1, 2, 3, 1, 2, 0};
    for (std::size_t i = 0; i < fanAndTrips.size(); ++i) {
        // A new root for each case; otherwise trip files from a case with more points would still
        // be there for the next.
        FakeRoot root;
        const auto& [label, zone] = fanAndTrips[i];
        root.write("thermal_zone0/temp", zone.temp);
        for (std::size_t t = 0; t < zone.trips.size(); ++t) {
            // The type and temp files of one trip point belong together by the number in their
            // names.
            root.write("thermal_zone0/trip_point_" + std::to_string(t) + "_type", zone.trips[t].first + "\n");
            root.write("thermal_zone0/trip_point_" + std::to_string(t) + "_temp", zone.trips[t].second + "\n");
        }
        root.write("thermal_zone1/temp", "30000\n"); // a cool second zone never lowers the level
        EXPECT_EQ(ThermalZones(root.path()).level(), expected[i]) << label;
    }
}

TEST(ThermalZones, NoReadableZoneGivesNothing) {
    FakeRoot root;
    EXPECT_EQ(ThermalZones(root.path() / "missing").level(), std::nullopt);
    // A cooling device sits beside the zones under the same root but has no temperature to judge.
    root.write("cooling_device0/type", "Fan\n");
    root.write("thermal_zone0/temp", "not a number\n");
    root.write("thermal_zone1/temp", "900000\n"); // 900 °C: no sensor reports that honestly
    // With both zones thrown out the level is unknown, which must not look like a cool 0.
    EXPECT_EQ(ThermalZones(root.path()).level(), std::nullopt);
}

TEST(MemoryStall, PressureStepsFollowTheStallShares) {
    // The second and third texts differ only in the avg10 of their "some" line: 12.50 gives level
    // 1 and 41.00 gives level 2. The "some" line is required while "full" may be absent, and a
    // share of 400 percent is refused.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n", 0},
        {"some avg10=12.50 avg60=3.00 avg300=1.00 total=9\nfull avg10=2.00 avg60=0.00 avg300=0.00 total=1\n", 1},
        {"some avg10=41.00 avg60=3.00 avg300=1.00 total=9\nfull avg10=2.00 avg60=0.00 avg300=0.00 total=1\n", 2},
        {"some avg10=20.00 avg60=3.00 avg300=1.00 total=9\nfull avg10=10.00 avg60=0.00 avg300=0.00 total=1\n", 2},
        {"some avg10=15.00 avg60=0.00 avg300=0.00 total=0\n", 1}, // kernels without a "full" line
        {"some avg10=nan avg60=0.00 avg300=0.00 total=0\n", std::nullopt},
        {"some avg10=400.00 avg60=0.00 avg300=0.00 total=0\n", std::nullopt},
        {"full avg10=1.00 avg60=0.00 avg300=0.00 total=0\n", std::nullopt},
        {"", std::nullopt},
    };
    FakeRoot root;
    // Each pass overwrites the same file. The text itself is the failure message, as the cases
    // have no labels.
    for (const auto& [text, level] : cases) EXPECT_EQ(readMemoryPressure(root.write("memory", text)), level) << text;
    EXPECT_EQ(readMemoryPressure(root.path() / "pressure-missing"), std::nullopt);
}

TEST(Uptime, ReadsTheFirstFigureAndRefusesWhatIsNotATime) {
    FakeRoot root;
    EXPECT_EQ(readUptime(root.write("up", "12345.67 98765.43\n")), 12345.67);
    EXPECT_EQ(readUptime(root.write("neg", "-5 1\n")), std::nullopt);
    // Number parsers commonly accept "inf", so a successful parse alone is not enough to make this
    // a time.
    EXPECT_EQ(readUptime(root.write("inf", "inf 1\n")), std::nullopt);
    // A thousand nines lie far beyond the largest double, about 1.8e308.
    EXPECT_EQ(readUptime(root.write("huge", std::string(1000, '9'))), std::nullopt);
    EXPECT_EQ(readUptime(root.path() / "missing"), std::nullopt);
}

TEST(DiskSpace, ReadsTheVolumeOfAFolderAndNothingForAMissingOne) {
    FakeRoot root;
    const auto space = DiskSpace::of(root.path());
    ASSERT_TRUE(space);
    EXPECT_GT(space->totalBytes, 0);
    // The real figures vary by machine, so only their relation can be checked.
    EXPECT_LE(space->freeBytes, space->totalBytes);
    EXPECT_EQ(DiskSpace::of(root.path() / "missing"), std::nullopt);
}

TEST(NetworkLinks, OnlyAnUpInterfaceBeyondLoopbackWithARoutableAddressCounts) {
    // Up and routable as well, so nothing but the loopback flag can rule it out. The two variants
    // of wifi below likewise differ from it in one field each.
    const InterfaceAddress loopback{.name = "lo", .up = true, .loopback = true, .routable = true};
    const InterfaceAddress wifi{.name = "wlan0", .up = true, .loopback = false, .routable = true};
    auto linkLocalOnly = wifi;
    linkLocalOnly.routable = false;
    auto down = wifi;
    down.up = false;
    EXPECT_FALSE(networkUsable({}));
    EXPECT_FALSE(networkUsable({loopback}));
    EXPECT_FALSE(networkUsable({loopback, linkLocalOnly, down}));
    // One usable interface is enough, whatever unusable ones stand beside it.
    EXPECT_TRUE(networkUsable({loopback, linkLocalOnly, wifi}));
    // The machine's own list reads, and holds at least loopback.
    const auto own = readInterfaceAddresses();
    // Stops here if the list could not be read, since the next line dereferences it.
    ASSERT_TRUE(own);
    EXPECT_TRUE(std::ranges::any_of(*own, [](const InterfaceAddress& a) { return a.loopback; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
