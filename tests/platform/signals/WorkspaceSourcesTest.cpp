#include "platform/signals/workspace/FrontAppSource.hpp"
#include "core/fixtures/RemoveFolder.hpp"
#include "platform/signals/workspace/WindowListSource.hpp"
#include "platform/x11/fixtures/AppWindow.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <unistd.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using signals::SignalKind;
using test::AppWindow;
using test::XDesktop;

// A data folder with the desktop entries of a call application and of a plain one.
struct InstalledApps {
    fs::path root = fs::temp_directory_path() / ("kobble-apps-" + std::to_string(getpid()));
    InstalledApps() {
        fs::create_directories(root / "applications");
        std::ofstream(root / "applications" / "discord.desktop") << "[Desktop Entry]\nName=Discord\n";
        std::ofstream(root / "applications" / "org.kobble.Probe.desktop") << "[Desktop Entry]\nName=Probe\n";
    }
    ~InstalledApps() { kobble::test::removeFolder(root); }
};

// The process's sockets (an X connection is one) and threads, from /proc.
std::pair<int, int> socketsAndThreads() {
    int sockets = 0;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        sockets += fs::read_symlink(fd.path(), error).string().starts_with("socket:");
    }
    const auto threads = std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
    return {sockets, static_cast<int>(threads)};
}

struct WorkspaceHub {
    explicit WorkspaceHub(XDesktop& desktop, const InstalledApps& apps)
        : hub({std::make_shared<FrontAppSource>(desktop.display(), std::nullopt, std::vector{apps.root}),
               std::make_shared<WindowListSource>(desktop.display(), std::nullopt)},
              scheduler) {}
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub;
};

TEST(WorkspaceSources, FollowTheFrontApplicationTheRunningOnesAndFullScreen) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    InstalledApps apps;
    const auto ourPid = static_cast<std::uint32_t>(getpid());
    auto call = std::make_unique<AppWindow>(*desktop, AppWindow::Names{std::string_view("discord\0discord\0", 16),
                                                                       std::nullopt, ourPid});
    AppWindow probe(*desktop, {std::string_view("probe\0Probe\0", 12), "org.kobble.Probe", std::nullopt});
    AppWindow unknown(*desktop, {std::string_view("nothing\0Nothing\0", 16), std::nullopt, std::nullopt});
    ASSERT_TRUE(call->managed && probe.managed && unknown.managed);
    ASSERT_TRUE(call->activate());

    WorkspaceHub f(*desktop, apps);
    // The window list the stage reads, opened first as in the program: the sources read it too,
    // with no X connection or thread of their own.
    const auto stageWindows = DesktopWindows::shared(desktop->display(), std::nullopt);
    ASSERT_TRUE(stageWindows);
    const auto before = socketsAndThreads();
    const core::Date began = core::Date::now();
    f.hub.setNeeded({SignalKind::frontApp, SignalKind::windowCount}, {});
    // The two sources read at start, on the window list's thread.
    ASSERT_TRUE(desktop->waitForServer([&] {
        const auto s = f.hub.snapshot();
        return s.frontAppDesktopId == "discord" && s.frontWindowExists;
    }));
    EXPECT_EQ(socketsAndThreads(), before);
    auto s = f.hub.snapshot();
    EXPECT_EQ(s.frontAppName, "Discord");
    EXPECT_EQ(s.runningApps, (std::set<std::string>{"discord", "org.kobble.Probe"})); // no entry, no application
    // Its process is this test's, started before the test began; the other's is unknown, so
    // it counts from when it was first seen.
    EXPECT_LT(s.appLaunchTimes.at("discord").secondsSince1970, began.secondsSince1970);
    const core::Date probeLaunch = s.appLaunchTimes.at("org.kobble.Probe");
    EXPECT_GE(probeLaunch.secondsSince1970, began.secondsSince1970);
    ASSERT_TRUE(s.callAppFrontAt.contains("discord"));
    const core::Date callFront = s.callAppFrontAt.at("discord");
    EXPECT_GE(s.windowCount, 3);
    EXPECT_TRUE(s.frontWindowExists);
    EXPECT_FALSE(s.fullScreen);

    // Another application in front: the X server tells of it, and the call application's time stays.
    ASSERT_TRUE(probe.activate());
    ASSERT_TRUE(desktop->waitForServer([&] { return f.hub.snapshot().frontAppDesktopId == "org.kobble.Probe"; }));
    s = f.hub.snapshot();
    EXPECT_EQ(s.callAppFrontAt.at("discord"), callFront);
    EXPECT_EQ(s.appLaunchTimes.at("org.kobble.Probe"), probeLaunch);

    // Full screen is told by the X server; nothing polls for it.
    probe.askFullScreen();
    ASSERT_TRUE(desktop->waitForServer([&] { return f.hub.snapshot().fullScreen; }));

    // The call application quits: it leaves the running set.
    call.reset();
    ASSERT_TRUE(desktop->waitForServer([&] { return !f.hub.snapshot().runningApps.contains("discord"); }));
    f.hub.stopAll();
}

TEST(WindowListSource, CountsOrdinaryWindowsAndLooksAtTheActiveOneForFullScreen) {
    using Counts = WindowListSource::Counts;
    const stage::WindowInfo editor{.id = 1, .frame = QRectF(0, 0, 800, 600)};
    const stage::WindowInfo film{.id = 2, .frame = QRectF(0, 0, 1920, 1080), .fullScreen = true};
    const stage::WindowInfo tooltip{.id = 3, .frame = QRectF(0, 0, 100, 20)};
    const stage::WindowInfo panel{.id = 4, .frame = QRectF(0, 0, 1920, 30), .layer = 1};
    struct Case {
        const char* what;
        std::optional<xcb_window_t> active;
        Counts counts;
    };
    const Case cases[] = {
        {"no active window", std::nullopt, {.windowCount = 2}},
        {"an ordinary window in front", 1, {.windowCount = 2, .frontWindowExists = true}},
        {"a full-screen window in front", 2, {.windowCount = 2, .fullScreen = true, .frontWindowExists = true}},
        {"a small window in front", 3, {.windowCount = 2}},
        {"an active window not listed", 9, {.windowCount = 2}},
    };
    for (const Case& c : cases) {
        const DesktopWindows::Reading reading{.windows = {editor, film, tooltip, panel}, .active = c.active};
        EXPECT_EQ(WindowListSource::countsOf(reading), c.counts) << c.what;
    }
}

TEST(WorkspaceSources, WithoutADisplayTheyStayQuiet) {
    signals::test::ManualScheduler scheduler;
    auto front = std::make_shared<FrontAppSource>(":kobble-none");
    auto windows = std::make_shared<WindowListSource>(":kobble-none", std::nullopt);
    signals::SignalHub hub({front, windows}, scheduler);
    hub.setNeeded({SignalKind::frontApp, SignalKind::windowCount}, {});
    hub.stopAll();
    EXPECT_EQ(hub.snapshot(), signals::SignalSnapshot());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
