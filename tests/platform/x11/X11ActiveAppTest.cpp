/*
 * Checks an application's window as the reader reports it, from activation to its end. While the
 * window lives, it must be both the front application and among the clients; once destroyed,
 * neither.
 */
#include "platform/x11/windows/X11ActiveApp.hpp"
#include "platform/x11/fixtures/AppWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::AppWindow;
using test::XDesktop;

TEST(X11ActiveApp, ReadsTheActiveAndManagedWindowsApplicationsAndProcesses) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    // The length is given because the text holds nulls: 12 + 1 + 11 + 1 = 25 bytes, where a plain
    // literal would end at the first.
    auto window = std::make_unique<AppWindow>(
        *desktop, AppWindow::Names{std::string_view("kobble-probe\0KobbleProbe\0", 25), "org.kobble.Probe", 4242});
    ASSERT_TRUE(window->managed);
    ASSERT_TRUE(window->activate());

    auto reader = X11ActiveApp::open(desktop->display());
    ASSERT_TRUE(reader);
    const X11ActiveApp::App probe{window->id, {"org.kobble.Probe", "kobble-probe", "KobbleProbe"}, 4242};
    EXPECT_EQ((*reader)->front(), probe);
    const auto clients = (*reader)->clients();
    EXPECT_NE(std::ranges::find(clients, probe), clients.end());

    // Gone: whatever the active window says now, it is not that application.
    window.reset();
    XcbConnection& x = desktop->connection();
    // The reply comes after the server has handled everything sent earlier on this connection, so
    // the reads below cannot overtake those requests.
    xcbReply(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    const auto after = (*reader)->front();
    EXPECT_TRUE(!after || after->hints != probe.hints);
    const auto left = (*reader)->clients();
    EXPECT_EQ(std::ranges::find(left, probe), left.end());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
