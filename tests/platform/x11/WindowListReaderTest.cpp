/*
 * Checks that the window list reader asks the X server again only when something relevant changed
 * or its answer grew old. The tests change windows over the desktop's connection and read over a
 * second one, so a change has to be handled by the server before the reader's socket is drained.
 * Counting round trips shows whether a read asked the server, and a hand-moved clock keeps age
 * from being the cause by accident.
 */
#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/ManualClock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using stage::WindowInfo;
using test::ManualClock;
using test::XDesktop;
using namespace std::chrono_literals;

std::vector<std::uint32_t> words(XcbConnection& x, xcb_window_t window, xcb_atom_t property) {
    return collectWords(x.get(), requestWords(x.get(), window, property, 64));
}

// Returns once the server has handled every request sent on `x` and everything it sent to `x`
// before has been read off the socket (events stay queued for their reader).
void sync(XcbConnection& x) {
    auto reply = xcbReply(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    // A failure here leaves only this helper; the calling test records it and carries on.
    ASSERT_TRUE(reply);
}

xcb_atom_t intern(XcbConnection& x, const std::string& name) {
    // The 0 has the server create the atom if it does not exist yet.
    auto reply = xcbReply(
        xcb_intern_atom_reply(x.get(), xcb_intern_atom(x.get(), 0, std::uint16_t(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_NONE);
}

void setWord(XcbConnection& x, xcb_window_t window, xcb_atom_t property, std::uint32_t word) {
    // Only queues the request: the caller has to flush or sync before waiting for its effect.
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_CARDINAL, 32, 1, &word);
}

bool listed(XcbConnection& x, xcb_window_t window) {
    const auto stacking = words(x, x.root(), x.atoms().clientListStacking);
    // The window manager keeps this property, so a window that exists but is not yet taken in is
    // not listed. It runs from bottom to top, so its last entry is the frontmost window.
    return std::ranges::find(stacking, window) != stacking.end();
}

// Another application's top-level window, taken in by the desktop's window manager.
struct OtherWindow {
    OtherWindow(XDesktop& desktop, QRect where) : x(desktop.connection()), id(xcb_generate_id(x.get())) {
        xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, id, x.root(), std::int16_t(where.x()), std::int16_t(where.y()),
                          std::uint16_t(where.width()), std::uint16_t(where.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          x.screen()->root_visual, 0, nullptr);
        // The position is the program's own choice (USPosition), so the window manager keeps it.
        const std::uint32_t sizeHints[18] = {1, std::uint32_t(where.x()), std::uint32_t(where.y()),
                                             std::uint32_t(where.width()), std::uint32_t(where.height())};
        // The property is 18 words long; the words not given above are zero.
        xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            18, sizeHints);
        xcb_map_window(x.get(), id);
        xcb_flush(x.get());
        // Being listed is not enough: the four frame extents must be there too, or the frame could
        // still change under the test. If the wait fails, `managed` stays false, which the tests
        // assert on.
        managed = desktop.waitForServer(
            [&] { return listed(x, id) && words(x, id, x.atoms().frameExtents).size() == 4; });
    }
    ~OtherWindow() {
        // Destroyed whether or not the window manager took it in. Without the flush the request
        // could stay in the connection's buffer while the next test runs.
        xcb_destroy_window(x.get(), id);
        xcb_flush(x.get());
    }
    // A copy would destroy the same window a second time.
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    // Must stay ahead of `id`, whose initializer draws the number from this connection.
    XcbConnection& x;
    xcb_window_t id;
    bool managed = false;
};

// The reader on a connection of its own, as the window list runs it, with time under the test's
// control.
struct Reader {
    explicit Reader(XDesktop& desktop)
        : connection(XcbConnection::open(desktop.display()).value()),
          reader(*connection, std::nullopt, clock.function()) {}

    // Reads once what the server did so far has reached the reader's connection.
    std::vector<WindowInfo> read() {
        // Brings waiting change events into the connection's queue, where the reader can find
        // them. This exchange does not count in roundTrips(), or no read could leave that number
        // unchanged.
        sync(*connection);
        return reader.read();
    }
    std::uint64_t roundTrips() const { return connection->roundTrips(); }
    // Reads until a read finds nothing changed: a window manager takes a new window in over
    // several steps, each reported.
    bool settle(XDesktop& desktop) {
        // The clock stands still meanwhile, so a further round trip means a reported change, not
        // an old answer.
        return desktop.waitForServer([&] {
            const std::uint64_t before = roundTrips();
            read();
            return roundTrips() == before;
        });
    }

    // The reader uses the connection and the clock, so both are declared before it: made first,
    // destroyed last.
    std::unique_ptr<XcbConnection> connection;
    ManualClock clock;
    WindowListReader reader;
};

std::optional<WindowInfo> find(const std::vector<WindowInfo>& windows, xcb_window_t id) {
    const auto it = std::ranges::find_if(windows, [&](const auto& w) { return w.id == id; });
    return it == windows.end() ? std::nullopt : std::optional(*it);
}

// The reader's list runs from front to back, the reverse of the stacking property, so the smaller
// position is in front. A missing window makes this false.
bool inFrontOf(const std::vector<WindowInfo>& windows, xcb_window_t front, xcb_window_t back) {
    const auto at = [&](xcb_window_t id) { return std::ranges::find(windows, id, &WindowInfo::id); };
    return at(front) != windows.end() && at(back) != windows.end() && at(front) < at(back);
}

TEST(WindowListReader, anUnchangedDesktopIsAnsweredWithoutTheServerUntilTheAnswerIsOld) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    XcbConnection& x = desktop->connection();
    OtherWindow window(*desktop, QRect(200, 150, 300, 200));
    ASSERT_TRUE(window.managed);
    Reader r(*desktop);
    ASSERT_TRUE(r.settle(*desktop));
    const auto first = r.read();
    ASSERT_TRUE(find(first, window.id));

    // Changes that cannot alter the answer: a property nobody reads, on the window and the root.
    const xcb_atom_t note = intern(x, "KOBBLE_TEST_NOTE");
    setWord(x, window.id, note, 1);
    setWord(x, x.root(), note, 1);
    // Makes sure the server has handled both changes before the reader's own connection is
    // drained; requests on two connections have no fixed order otherwise.
    sync(x);
    const std::uint64_t before = r.roundTrips();
    EXPECT_EQ(r.read(), first);
    // One millisecond short of the limit the answer still stands. The next millisecond brings its
    // age to exactly trustFor, which already counts as old.
    r.clock.advance(WindowListReader::trustFor - 1ms);
    EXPECT_EQ(r.read(), first);
    EXPECT_EQ(r.roundTrips(), before);

    r.clock.advance(1ms);
    EXPECT_EQ(r.read(), first);
    EXPECT_EQ(r.roundTrips() - before, 2u) << "an answer this old is asked for again";
}

TEST(WindowListReader, everyChangeToTheListReachesTheNextRead) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
    XcbConnection& x = desktop->connection();
    OtherWindow a(*desktop, QRect(200, 150, 300, 200));
    OtherWindow b(*desktop, QRect(400, 300, 300, 200));
    ASSERT_TRUE(a.managed && b.managed);
    Reader r(*desktop);
    std::vector<WindowInfo> current;
    // Asks the server directly over the desktop's connection, so waiting for a change does not
    // depend on the reader under test.
    const auto stacking = [&] { return words(x, x.root(), x.atoms().clientListStacking); };
    const auto raise = [&](xcb_window_t id) {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        // The window manager may carry this out later, so each use is followed by a wait on the
        // stacking order.
        xcb_configure_window(x.get(), id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    };

    // As a pager asks the window manager.
    const auto switchWorkspace = [&](std::uint32_t workspace) {
        // Zeroed, so the data words not set below, the timestamp among them, are sent as 0.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = x.root();
        message.type = x.atoms().currentDesktop;
        message.data.data32[0] = workspace;
        // Sent to the root with the two substructure masks, which is how a request reaches the
        // window manager.
        xcb_send_event(x.get(), 0, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    };

    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<bool()> done; // the server (or the window manager) has made the change
        // Must be false of the reading before the change and true of the one after.
        std::function<bool(const std::vector<WindowInfo>&)> seen;
    };
    std::optional<QRectF> clientBefore;
    const auto client = [&] { return RootRectRequest::send(x, a.id).collect(x); };
    // Order matters, as each step starts from what the last one left: `a` is mapped again after
    // being unmapped, and workspace 0 follows 1. An opacity of 0x7FFFFFFF out of 0xFFFFFFFF is
    // about 0.5.
    const std::vector<Step> steps{
        {"raised", [&] { raise(a.id); }, [&] { return stacking().back() == a.id; },
         [&](const auto& windows) { return inFrontOf(windows, a.id, b.id); }},
        {"raised again", [&] { raise(b.id); }, [&] { return stacking().back() == b.id; },
         [&](const auto& windows) { return inFrontOf(windows, b.id, a.id); }},
        {"moved",
         [&] {
             // Taken just before the request, so that `done` has the old rectangle to compare
             // with.
             clientBefore = client();
             // From 200,150, where `a` was created, to 260,190: the shift of 60,40 that `seen`
             // expects of the frame.
             const std::uint32_t to[] = {260, 190};
             xcb_configure_window(x.get(), a.id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, to);
         },
         [&] { return client() != clientBefore; },
         [&](const auto& windows) {
             // `current` is the reading taken just before this step, so the frame is compared with
             // its own last place.
             return find(windows, a.id).value().frame == find(current, a.id).value().frame.translated(60, 40);
         }},
        {"unmapped", [&] { xcb_unmap_window(x.get(), a.id); }, [&] { return !listed(x, a.id); },
         [&](const auto& windows) { return !find(windows, a.id); }},
        {"mapped", [&] { xcb_map_window(x.get(), a.id); }, [&] { return listed(x, a.id); },
         [&](const auto& windows) { return find(windows, a.id).has_value(); }},
        {"made half transparent", [&] { setWord(x, b.id, x.atoms().wmWindowOpacity, 0x7FFFFFFF); },
         [&] { return words(x, b.id, x.atoms().wmWindowOpacity).size() == 1; },
         [&](const auto& windows) { return std::abs(find(windows, b.id).value().alpha - 0.5) < 0.01; }},
        {"left on another workspace", [&] { switchWorkspace(1); },
         [&] { return words(x, x.root(), x.atoms().currentDesktop) == std::vector<std::uint32_t>{1}; },
         [&](const auto& windows) { return !find(windows, a.id) && !find(windows, b.id); }},
        {"back on their workspace", [&] { switchWorkspace(0); },
         [&] { return words(x, x.root(), x.atoms().currentDesktop) == std::vector<std::uint32_t>{0}; },
         [&](const auto& windows) { return find(windows, a.id) && find(windows, b.id); }},
    };
    // b in front to begin with, once the window manager is done taking both in.
    raise(b.id);
    xcb_flush(x.get());
    // Were `a` already in front, the first step would change nothing and fail its check
    // beforehand.
    ASSERT_TRUE(desktop->waitForServer([&] { return stacking().back() == b.id; }));
    ASSERT_TRUE(r.settle(*desktop));
    for (const Step& step : steps) {
        current = r.read();
        // Guards against a step that proves nothing because its result already held.
        ASSERT_FALSE(step.seen(current)) << step.what << " is a change";
        step.change();
        xcb_flush(x.get());
        // Waits until the server shows the change; the read that follows then drains the reader's
        // connection, so the event for it has arrived.
        ASSERT_TRUE(desktop->waitForServer(step.done)) << step.what;
        // The clock stands still: only the server's word can make the reader look again.
        EXPECT_TRUE(step.seen(r.read())) << step.what;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
