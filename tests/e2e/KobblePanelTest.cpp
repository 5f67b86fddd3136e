#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

constexpr double waitSeconds = patience;

// The share of pixels of `area` that show something other than `bare`.
double covered(const QImage& shot, const QRect& area, QRgb bare) {
    int differ = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) differ += shot.pixel(x, y) != bare;
    }
    return double(differ) / (area.width() * area.height());
}

// The first and last column of row `y` that shows something other than `bare`; none when none does.
std::optional<std::pair<int, int>> coveredSpan(const QImage& shot, int y, QRgb bare) {
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixel(x, y) == bare) continue;
        if (!span) span = std::pair{x, x};
        span->second = x;
    }
    return span;
}

// Whether the process has a file whose path holds `name` mapped.
bool mapped(pid_t pid, const std::string& name) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos) return true;
    }
    return false;
}

// A tray host clicks Kobble's status item over the session bus, as a panel does: the panel opens
// hanging from where it was clicked, kept on the screen. The windows, Qt Quick with them, are
// loaded with that first click, not before.
TEST(KobblePanel, TheTraysActivateOpensThePanelBesideTheClick) {
    auto* desktop = platform::test::XDesktop::shared(QSize(3840, 1080));
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    Home home;
    Program bus(privateBusDaemon(), {}, home.root / "bus.log");
    ASSERT_TRUE(pollUntil([&] { return bus.output().find('\n') != std::string::npos; }, waitSeconds));
    const std::string address = bus.output().substr(0, bus.output().find('\n'));
    std::vector<std::string> environment = home.environment();
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");

    const std::string item = "org.kde.StatusNotifierItem-" + std::to_string(kobble.pid()) + "-1";
    const auto send = [&](std::vector<std::string> call) {
        call.insert(call.begin(), {"dbus-send", "--bus=" + address, "--print-reply", "--dest=" + item});
        Program sent(std::move(call), {}, home.root / "send.log");
        return sent.waitForExit(waitSeconds) == 0;
    };
    const auto answers = [&] {
        return send({"/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get", "string:org.kde.StatusNotifierItem",
                     "string:Title"});
    };
    ASSERT_TRUE(pollUntil(answers, waitSeconds)) << kobble.output();

    // Clicked near the right end of a top bar: the panel hangs from there, under the click and
    // kept on the clicked monitor, whether the desktop has one monitor or two.
    constexpr int clickX = 1850, rowY = 200, width = 580;
    // The top of the bare desktop, where the panel opens, is all of one grey; the compositor's
    // first frames are not waited for, since what the panel covers is told by that grey alone.
    const QRgb bareDesktop = qRgb(0x80, 0x80, 0x80);
    EXPECT_FALSE(mapped(kobble.pid(), "libQt6Quick")) << "no window was asked for yet";
    ASSERT_TRUE(send({"/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", "int32:" + std::to_string(clickX),
                      "int32:12"}));
    // Once the program says the panel stands at rest, the screen shows it where it stands.
    std::string said;
    const auto atRest = [&] {
        Program view({KOBBLE_BINARY, "debug", "view", "panelView"}, environment, home.root / "view.log");
        view.waitForExit(waitSeconds);
        said = view.output();
        return said.find(" is at rest at ") != std::string::npos;
    };
    ASSERT_TRUE(pollUntil(atRest, waitSeconds)) << said << kobble.output();
    QImage shot;
    std::optional<std::pair<int, int>> span;
    const bool opened = pollUntil(
        [&] {
            shot = desktop->screenshot();
            span = coveredSpan(shot, rowY, bareDesktop);
            return span && std::abs(span->second - span->first + 1 - width) <= 2;
        },
        waitSeconds);
    const std::filesystem::path artifacts = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
    std::filesystem::create_directories(artifacts);
    render::test::savePicture(shot, artifacts / "panel-by-the-tray.png");
    ASSERT_TRUE(opened && span) << kobble.output();
    EXPECT_NEAR(span->second - span->first + 1, width, 2);
    EXPECT_LE(span->first, clickX);
    EXPECT_GE(span->second, clickX);
    EXPECT_GT(covered(shot, QRect(span->first, 0, width - 2, 420), bareDesktop), 0.9);
    EXPECT_LT(covered(shot, QRect(0, 0, span->first, 420), bareDesktop), 0.01) << "the panel opens by the click, nowhere else";
    EXPECT_TRUE(mapped(kobble.pid(), "libkobble_windows"));
    // Qt Multimedia waits for a video played, or for a pet's first sound: the sound module, mapped
    // before the libraries it brings, so read after them.
    EXPECT_TRUE(!mapped(kobble.pid(), "libQt6Multimedia") || mapped(kobble.pid(), "libkobble_sound"))
        << "the panel plays no video";

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(waitSeconds), 0) << kobble.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
