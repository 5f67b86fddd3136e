#include "platform/x11/X11ActiveApp.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::XDesktop;

xcb_atom_t atom(XcbConnection& x, std::string_view name) {
    auto reply = xcbReply(xcb_intern_atom_reply(
        x.get(), xcb_intern_atom(x.get(), 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void setText(XcbConnection& x, xcb_window_t window, xcb_atom_t property, std::string_view text) {
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
}

std::optional<std::uint32_t> activeWindow(XcbConnection& x) {
    const auto words = collectWords(x.get(), requestWords(x.get(), x.root(), atom(x, "_NET_ACTIVE_WINDOW"), 1));
    return words.empty() ? std::nullopt : std::optional(words.front());
}

TEST(X11ActiveApp, ReadsTheActiveWindowsApplicationAndFullScreen) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    XcbConnection& x = desktop->connection();

    // A window as another application would make it, named the way GTK names its windows.
    const xcb_window_t window = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, x.root(), 200, 150, 320, 240, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x.screen()->root_visual, 0, nullptr);
    setText(x, window, XCB_ATOM_WM_CLASS, std::string_view("kobble-probe\0KobbleProbe\0", 25));
    setText(x, window, atom(x, "_GTK_APPLICATION_ID"), "org.kobble.Probe");
    xcb_map_window(x.get(), window);
    xcb_flush(x.get());
    ASSERT_TRUE(desktop->waitForServer([&] { return activeWindow(x) == window; }));

    auto reader = X11ActiveApp::open(desktop->display());
    ASSERT_TRUE(reader);
    const auto front = (*reader)->read();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->hints, (app::WindowAppHints{"org.kobble.Probe", "kobble-probe", "KobbleProbe"}));
    EXPECT_FALSE(front->fullScreen);

    // Ask the window manager for full screen, as the application would.
    xcb_client_message_event_t full{};
    full.response_type = XCB_CLIENT_MESSAGE;
    full.format = 32;
    full.window = window;
    full.type = x.atoms().wmState;
    full.data.data32[0] = 1; // add
    full.data.data32[1] = x.atoms().stateFullscreen;
    full.data.data32[3] = 1;
    xcb_send_event(x.get(), 0, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&full));
    xcb_flush(x.get());
    ASSERT_TRUE(desktop->waitForServer([&] {
        const auto front = (*reader)->read();
        return front && front->fullScreen;
    }));

    xcb_destroy_window(x.get(), window);
    xcb_flush(x.get());
    ASSERT_TRUE(desktop->waitForServer([&] { return activeWindow(x) != window; }));
    const auto after = (*reader)->read();
    EXPECT_TRUE(!after || after->hints != front->hints);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
