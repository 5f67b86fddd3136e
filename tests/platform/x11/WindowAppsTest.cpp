/*
 * Checks what WindowApps reports for a window with full names, for one with almost none, and for
 * one already destroyed. The windows belong to the desktop's connection, while the descriptions
 * are asked over a second one.
 */
#include "platform/x11/windows/WindowApps.hpp"
#include "platform/x11/fixtures/AppWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::AppWindow;
using test::XDesktop;

TEST(WindowApps, ReadsWhatWindowsSayOfTheirApplicationsAndProcesses) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    // The length is given because the text holds NULs: 12 + 1 + 11 + 1 = 25. The pointer lets the
    // test destroy this window midway.
    auto window = std::make_unique<AppWindow>(
        *desktop, AppWindow::Names{std::string_view("kobble-probe\0KobbleProbe\0", 25), "org.kobble.Probe", 4242});
    AppWindow bare(*desktop, {std::string_view("bare\0", 5), std::nullopt, std::nullopt});
    ASSERT_TRUE(window->managed && bare.managed);

    auto connection = XcbConnection::open(desktop->display());
    ASSERT_TRUE(connection);
    WindowApps apps(**connection);
    const WindowApps::App probe{window->id, {"org.kobble.Probe", "kobble-probe", "KobbleProbe"}, 4242};
    const WindowApps::App plain{bare.id, {std::nullopt, "bare", std::nullopt}, std::nullopt};
    EXPECT_EQ(apps.describe({window->id, bare.id}), (std::vector{probe, plain}));

    // Gone: the window says nothing any more.
    const xcb_window_t gone = window->id;
    window.reset();
    XcbConnection& x = desktop->connection();
    // The reply shows that the server has handled what this connection sent before, so the
    // question on the other connection comes after the window's end.
    xcbReply(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    EXPECT_EQ(apps.describe({gone}), (std::vector{WindowApps::App{.window = gone}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
