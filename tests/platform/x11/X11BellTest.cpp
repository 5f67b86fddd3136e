#include "platform/x11/X11Bell.hpp"

#include "platform/notifications/DesktopShell.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

// xkb.h names a member `explicit`; rename it while the header is read.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// A client that hears the keyboard's bell rung, as a desktop does to sound it.
struct BellListener {
    std::unique_ptr<XcbConnection> x;
    std::uint8_t xkbEvent = 0;
    int rung = 0;

    explicit BellListener(const std::string& display) : x(*XcbConnection::open(display)) {
        xcb_connection_t* c = x->get();
        xkbEvent = xcb_get_extension_data(c, &xcb_xkb_id)->first_event;
        (void)xcbReply(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr));
        xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr);
        x->flush();
    }
    // Reads what came; true once a bell was heard.
    bool heard() {
        while (auto event = x->pollEvent(true)) {
            const auto* bell = reinterpret_cast<const xcb_xkb_bell_notify_event_t*>(event.get());
            if ((bell->response_type & 0x7f) == xkbEvent && bell->xkbType == XCB_XKB_BELL_NOTIFY) ++rung;
        }
        return rung > 0;
    }
};

// The shell's beep is the bell of the X server the desktop runs on, which the desktop sounds as its
// own; where no X server answers, nothing rings.
TEST(X11Bell, TheShellsBeepRingsTheServersBellOnce) {
    auto* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    desktop->startQt();
    BellListener listener(desktop->display());
    DesktopShell(QDBusConnection(QStringLiteral("kobble-no-bus"))).beep();
    ASSERT_TRUE(desktop->waitForServer([&] { return listener.heard(); }));
    EXPECT_EQ(listener.rung, 1);
    EXPECT_FALSE(ringBell(":4095")) << "no X server there";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
