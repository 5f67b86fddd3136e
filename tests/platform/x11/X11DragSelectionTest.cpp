/*
 * Checks drag detection against a real X server: one connection watches while a second acts as the
 * dragging program. Each drag publishes its type list and then takes the selection, and the test
 * waits for the watcher's count to move before comparing the types it reports.
 */
#include "platform/x11/X11DragSelection.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Passing 0 for only_if_exists makes the server create a name it has not seen, so made-up types
// work too. Each call waits for a server reply.
xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    return xcbReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()),
                                          nullptr))
        ->atom;
}

// Starts a drag the way an XDND source does: a window of its own listing what it offers, then
// taking the drag selection.
void startDrag(XcbConnection& x, const std::vector<std::string_view>& types) {
    xcb_connection_t* c = x.get();
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    std::vector<xcb_atom_t> atoms;
    for (const auto type : types) atoms.push_back(atom(c, type));
    // The list is set before ownership changes, so a watcher reacting to the new owner can already
    // read it. With format 32 the length counts atoms, not bytes: four types pass 4.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "XdndTypeList"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_set_selection_owner(c, window, atom(c, "XdndSelection"), XCB_CURRENT_TIME);
    // The ownership request is queued after the last atom reply, so without this it could stay in
    // the client's buffer.
    x.flush();
}

TEST(X11DragSelection, SeesAnotherProgramStartADragAndWhatItOffers) {
    auto* desktop = test::XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    auto watch = X11DragSelection::open(desktop->display());
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->changeCount(), 0);

    auto other = XcbConnection::open(desktop->display());
    ASSERT_TRUE(other);
    startDrag(**other, {"text/uri-list", "text/plain", "x-special/gnome-icon-list", "UTF8_STRING"});
    ASSERT_TRUE(desktop->waitForServer([&] { return watch->changeCount() == 1; }));
    EXPECT_EQ(watch->types(), (std::vector<std::string>{"text/uri-list", "text/plain", "x-special/gnome-icon-list",
                                                        "UTF8_STRING"}));

    // A second window takes over the selection, so the count goes from 1 to 2 and the new list
    // must replace the four earlier types.
    startDrag(**other, {"application/x-private"});
    ASSERT_TRUE(desktop->waitForServer([&] { return watch->changeCount() == 2; }));
    EXPECT_EQ(watch->types(), std::vector<std::string>{"application/x-private"});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
