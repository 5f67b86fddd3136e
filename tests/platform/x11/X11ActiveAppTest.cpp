#include "platform/x11/windows/X11ActiveApp.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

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

std::vector<std::uint32_t> frameExtents(XcbConnection& x, xcb_window_t window) {
    return collectWords(x.get(), requestWords(x.get(), window, x.atoms().frameExtents, 4));
}

void sendToWindowManager(XcbConnection& x, xcb_window_t window, xcb_atom_t type, std::vector<std::uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(x.get(), 0, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.get());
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
    // Once the window manager has taken it in, ask it to activate the window, as a pager would.
    ASSERT_TRUE(desktop->waitForServer([&] { return !frameExtents(x, window).empty(); }));
    sendToWindowManager(x, window, atom(x, "_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, 0});
    ASSERT_TRUE(desktop->waitForServer([&] { return activeWindow(x) == window; }));

    auto reader = X11ActiveApp::open(desktop->display());
    ASSERT_TRUE(reader);
    const auto front = (*reader)->read();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->hints, (app::WindowAppHints{"org.kobble.Probe", "kobble-probe", "KobbleProbe"}));
    EXPECT_FALSE(front->fullScreen);

    // Ask the window manager for full screen (add, the state, none, from an application).
    sendToWindowManager(x, window, x.atoms().wmState, {1, x.atoms().stateFullscreen, 0, 1});
    ASSERT_TRUE(desktop->waitForServer([&] {
        const auto front = (*reader)->read();
        return front && front->fullScreen;
    }));

    // Gone: whatever the active window says now, it is not that application.
    xcb_destroy_window(x.get(), window);
    xcbReply(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    const auto after = (*reader)->read();
    EXPECT_TRUE(!after || after->hints != front->hints);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
