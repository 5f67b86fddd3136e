#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

constexpr double exitSeconds = 15;

const std::string throughXWayland = "The pets are shown through XWayland: they walk the floors and the tops of X11 "
                                    "applications' windows only; windows of Wayland applications are not seen.";

const std::string noShortcutsPortal = "This Wayland desktop offers no shortcuts portal: the hot keys reach Kobble "
                                      "only while an X11 window has the keyboard";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

// Whether the bottom rows of `shot` show more than the desktop's plain colour: pets on the floor.
bool petsOnTheFloor(const QImage& shot) {
    if (shot.isNull()) return false;
    const QRgb desktop = shot.pixel(0, 0);
    int drawn = 0;
    for (int y = shot.height() - 80; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) drawn += shot.pixel(x, y) != desktop;
    return drawn > 500;
}

// Kobble started as a user of a Wayland desktop starts it (sway on its headless backend, with
// XWayland), on a session bus of its own, with no Qt platform named.
class KobbleOnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        sway = platform::test::SwayDesktop::start();
        if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
        ASSERT_TRUE(pollUntil([&] { return bus.output().find('\n') != std::string::npos; }, exitSeconds))
            << "dbus-daemon did not start";
        // CTest names a Qt platform for every test; Kobble is to choose its own.
        for (const std::string& variable : home.environment()) {
            if (!variable.starts_with("QT_QPA_PLATFORM=")) session.push_back(variable);
        }
        const std::string busAddress = bus.output().substr(0, bus.output().find('\n'));
        session.insert(session.end(), {"QT_QPA_PLATFORM=", "DBUS_SESSION_BUS_ADDRESS=" + busAddress,
                                       "WAYLAND_DISPLAY=" + sway->waylandDisplay(), "XDG_SESSION_TYPE=wayland"});
    }

    // What the compositor shows, as grim takes it (kept in the tests' output to look at); a null
    // image when grim fails.
    QImage screenshot(const std::string& name) const {
        const fs::path folder = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
        fs::create_directories(folder);
        Program grim({"grim", (folder / name).string()}, {"WAYLAND_DISPLAY=" + sway->waylandDisplay()},
                     home.root / "grim.log");
        return grim.waitForExit(exitSeconds) == 0 ? QImage(QString::fromStdString((folder / name).string())) : QImage();
    }

    std::vector<std::string> with(const std::vector<std::string>& more) const {
        std::vector<std::string> environment = session;
        environment.insert(environment.end(), more.begin(), more.end());
        return environment;
    }

    std::unique_ptr<platform::test::SwayDesktop> sway;
    Home home;
    Program bus{{"dbus-daemon", "--session", "--nofork", "--print-address=1"}, {}, home.root / "bus.log"};
    // Without DISPLAY: each test says whether XWayland's is set.
    std::vector<std::string> session;
};

TEST_F(KobbleOnWayland, ThePetsAreShownThroughXWaylandWhichKobbleSaysOnce) {
    const auto environment = with({"DISPLAY=" + sway->xDisplay()});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    const auto status = [&] {
        Program verb({KOBBLE_BINARY, "status"}, environment, home.root / "status.log");
        return verb.waitForExit(exitSeconds) == 0 ? verb.output() : std::string();
    };
    std::string answer;
    ASSERT_TRUE(pollUntil([&] { return !(answer = status()).empty(); }, exitSeconds)) << kobble.output();
    EXPECT_EQ(answer, throughXWayland + "\n");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; },
                          exitSeconds))
        << "the pets' overlays never drew:\n"
        << home.diagnosticsLog();
    EXPECT_EQ(status(), throughXWayland + "\n");
    EXPECT_EQ(occurrences(home.diagnosticsLog(), throughXWayland), 1u) << home.diagnosticsLog();
    // No shortcuts portal answers on this bus: the hot keys are grabbed on XWayland, said once.
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find(noShortcutsPortal) != std::string::npos; },
                          exitSeconds));
    // Drawn over the desktop by the compositor: the pets stand on the output's floor.
    const auto shot = [&] { return screenshot("xwayland-pets.png"); };
    EXPECT_TRUE(pollUntil([&] { return petsOnTheFloor(shot()); }, exitSeconds)) << "see xwayland-pets.png";
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
    EXPECT_EQ(occurrences(home.diagnosticsLog(), noShortcutsPortal), 1u) << home.diagnosticsLog();
}

TEST_F(KobbleOnWayland, WhereNoStageWorksKobbleNamesWhatIsMissingAndFails) {
    struct Case {
        std::vector<std::string> environment;
        std::string names;
    };
    const Case cases[] = {
        {{}, "XWayland is not running (DISPLAY is not set)"},
        {{"KOBBLE_STAGE=x11"}, "XWayland is not running (DISPLAY is not set)"},
        {{"DISPLAY=" + sway->xDisplay(), "KOBBLE_STAGE=wayland"}, "KOBBLE_STAGE=wayland asks for overlays"},
        {{"DISPLAY=" + sway->xDisplay(), "KOBBLE_STAGE=xorg"}, "KOBBLE_STAGE is x11 or wayland"},
    };
    for (const Case& c : cases) {
        Program kobble({KOBBLE_BINARY}, with(c.environment), home.root / "kobble.log");
        EXPECT_EQ(kobble.waitForExit(exitSeconds), 1) << c.names << ": " << kobble.output();
        EXPECT_NE(kobble.output().find(c.names), std::string::npos) << kobble.output();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
