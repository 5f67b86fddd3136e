#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QColor>
#include <QDBusVariant>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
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

// The mean lightness (0 to 255) of what covers the bare desktop in the screen's upper part, where
// the panel opens; none while nothing does.
std::optional<double> panelLightness(const QImage& shot, QRgb bare) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < std::min(shot.height(), 800); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const QRgb pixel = shot.pixel(x, y);
            if (pixel == bare) continue;
            sum += QColor(pixel).lightness();
            ++count;
        }
    }
    if (count < 10000) return std::nullopt;
    return sum / count;
}

// The desktop's colour scheme comes from the settings portal, which answers after Kobble has
// started: a dark desktop opens a dark panel, and a switch to light reaches the panel while it
// stays open.
TEST(KobblePanel, TheDesktopsColourSchemeReachesThePanelWhileItIsOpen) {
    auto* desktop = platform::test::XDesktop::shared(QSize(3840, 1080));
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    Home home;
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "dbus-daemon did not start";
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
    platform::test::BusMock portal(session.address(), false, QStringLiteral("org.freedesktop.portal.Desktop"),
                                   {QStringLiteral("org.freedesktop.portal.Desktop"), path, settings});
    ASSERT_TRUE(portal.started());
    // Dark, as the desktop says it now.
    portal.teach(path, settings, QStringLiteral("ReadOne"), QStringLiteral("ss"), QStringLiteral("v"),
                 QStringLiteral("ret = dbus.UInt32(1) if args[1] == 'color-scheme' else dbus.UInt32(0)"));
    std::vector<std::string> environment = home.environment();
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + session.address().toStdString());
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    const auto verb = [&](std::vector<std::string> words) {
        words.insert(words.begin(), KOBBLE_BINARY);
        Program run(std::move(words), environment, home.root / "verb.log");
        run.waitForExit(waitSeconds);
        return run.output();
    };
    ASSERT_TRUE(pollUntil([&] { return verb({"panel"}).empty() && !verb({"debug", "view", "panelView"}).empty() &&
                                       verb({"debug", "view", "panelView"}).find(" is at rest at ") != std::string::npos; },
                          waitSeconds))
        << kobble.output();

    const QRgb bareDesktop = qRgb(0x80, 0x80, 0x80);
    const std::filesystem::path artifacts = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
    std::filesystem::create_directories(artifacts);
    const auto shows = [&](const std::string& name, auto lit) {
        QImage shot;
        const bool seen = pollUntil(
            [&] {
                shot = desktop->screenshot();
                const auto lightness = panelLightness(shot, bareDesktop);
                return lightness && lit(*lightness);
            },
            waitSeconds);
        render::test::savePicture(shot, artifacts / (name + ".png"));
        return seen;
    };
    EXPECT_TRUE(shows("panel-dark", [](double lightness) { return lightness < 100; })) << kobble.output();

    QDBusMessage sent = portal.control(
        path, QStringLiteral("EmitSignal"),
        {settings, QStringLiteral("SettingChanged"), QStringLiteral("ssv"),
         QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(QStringLiteral("org.freedesktop.appearance"))),
                                          QVariant::fromValue(QDBusVariant(QStringLiteral("color-scheme"))),
                                          QVariant::fromValue(QDBusVariant(QVariant(2u)))})});
    ASSERT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
    EXPECT_TRUE(shows("panel-light", [](double lightness) { return lightness > 170; })) << kobble.output();

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(waitSeconds), 0) << kobble.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
