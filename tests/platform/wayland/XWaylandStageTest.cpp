#include "core/Log.hpp"
#include "core/fixtures/Patience.hpp"
#include "platform/stage/DesktopStage.hpp"
#include "platform/stage/StageChoice.hpp"
#include "platform/stage/fixtures/StageTheme.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "stage/controller/StageController.hpp"

#include <QDeadlineTimer>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// An X11 application's window, which sway floats where it is asked to.
struct TestWindow : QRasterWindow {
    TestWindow() { setTitle("kobble-test window"); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor("#3070c0")); }
};

bool waitFor(const std::function<bool()>& done, int milliseconds = kobble::test::patienceMs) {
    QDeadlineTimer deadline(milliseconds);
    QTimer wake;
    wake.setSingleShot(true);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        wake.start(int(std::max<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

TEST(XWaylandStage, runsTheX11StageAndSaysOnceThatItSeesOnlyX11Windows) {
    const auto sway = test::SwayDesktop::start();
    if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
    sway->enterSession();
    // sway offers the layer shell too, which Kobble would choose by itself.
    ::setenv("KOBBLE_STAGE", "x11", 1);
    const auto route = chooseStage(SessionFacts::fromEnvironment());
    ASSERT_TRUE(route) << route.error();
    ASSERT_EQ(*route, StageRoute::xwayland);

    sway->startQt();

    std::vector<std::string> said;
    const core::LogSink before = core::setLogSink([&said](core::LogLevel, std::string_view category,
                                                          std::string_view message) {
        if (category == "stage") said.emplace_back(message);
    });
    struct RestoreLog {
        const core::LogSink& sink;
        ~RestoreLog() { core::setLogSink(sink); }
    } restore{before};

    // Another process's window: the stage leaves its own out.
    TestWindow window;
    window.setGeometry(200, 300, 500, 240);
    window.create();
    const auto id = xcb_window_t(window.winId());
    auto connection = XcbConnection::open(sway->xDisplay());
    ASSERT_TRUE(connection);
    XcbConnection& x = **connection;
    const std::uint32_t otherProcess = getppid();
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, id, x.atoms().wmPid, XCB_ATOM_CARDINAL, 32, 1, &otherProcess);
    xcb_flush(x.get());
    window.show();

    auto opened = DesktopStage::open({.display = sway->xDisplay(), .route = *route, .theme = test::stageTheme()});
    ASSERT_TRUE(opened) << opened.error();
    DesktopStage& stage = **opened;
    stage::StageController& controller = stage.controller();
    stage.start();
    // XWayland's monitor is the compositor's output.
    ASSERT_EQ(controller.displays().size(), 1u);
    const stage::DisplayID display = controller.displays().front().id;
    EXPECT_EQ(controller.displays().front().frame.size(), QSizeF(1280, 720));
    // Its compositor gives an X window every click over it: the overlay is made but never mapped,
    // and shows in small windows around what it draws.
    ASSERT_TRUE(waitFor([&] { return stage.overlay(display) != nullptr; }));
    EXPECT_TRUE(stage.overlay(display)->tiles());
    EXPECT_FALSE(stage.overlay(display)->isVisible());
    // The X11 window's top is a ledge, as on an X11 desktop.
    EXPECT_TRUE(waitFor([&] {
        return std::ranges::any_of(controller.surfaces(), [&](const stage::Surface& surface) {
            return surface.windowID == std::optional<stage::WindowID>(id);
        });
    }));
    stage.stop();
    stage.start();
    stage.stop();

    const auto onlyX11 = std::ranges::count_if(said, [](const std::string& line) {
        return line.find("through XWayland") != std::string::npos &&
               line.find("X11 applications' windows only") != std::string::npos;
    });
    EXPECT_EQ(onlyX11, 1) << "said: " << (said.empty() ? std::string("nothing") : said.front());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
