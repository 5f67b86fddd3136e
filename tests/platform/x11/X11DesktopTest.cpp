#include "platform/x11/overlay/Compositor.hpp"
#include "platform/x11/overlay/OverlayPanels.hpp"
#include "platform/x11/overlay/OverlayTiles.hpp"
#include "platform/x11/overlay/OverlayWindow.hpp"
#include "platform/x11/overlay/SharedRing.hpp"
#include "platform/x11/overlay/X11ClickThrough.hpp"
#include "platform/x11/displays/X11Displays.hpp"
#include "platform/x11/X11Pointer.hpp"
#include "platform/x11/windows/X11WindowList.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "core/fixtures/HeapInUse.hpp"
#include "platform/x11/fixtures/AppWindow.hpp"
#include "platform/x11/fixtures/FakeOverlays.hpp"
#include "platform/x11/fixtures/ManualClock.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <QDir>
#include <QPainter>
#include <QRasterWindow>
#include <QThread>
#include <gtest/gtest.h>
#include <xcb/randr.h>
#include <xcb/shape.h>

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::ManualClock;
using test::XDesktop;

#define NEED_DESKTOP()                                                                                                 \
    XDesktop* desktop = XDesktop::shared();                                                                            \
    if (!desktop) GTEST_SKIP() << "Xvfb is not installed";                                                             \
    desktop->startQt();                                                                                                \
    [[maybe_unused]] XcbConnection& x = desktop->connection()

bool contains(const std::vector<std::uint32_t>& words, std::uint32_t word) {
    return std::ranges::find(words, word) != words.end();
}

std::vector<std::uint32_t> words(XcbConnection& x, xcb_window_t window, xcb_atom_t property) {
    return collectWords(x.get(), requestWords(x.get(), window, property, 64));
}

// Returns once the server has handled every request sent on `x` (other clients may be served
// before a request that was only flushed).
void sync(XcbConnection& x) {
    auto reply = xcbReply(xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr));
    ASSERT_TRUE(reply);
}

// Reads the list and waits on the Qt loop for the answer.
std::vector<stage::WindowInfo> readList(XDesktop& desktop, X11WindowList& list) {
    std::optional<std::vector<stage::WindowInfo>> answer;
    list.read([&](std::vector<stage::WindowInfo> windows) { answer = std::move(windows); });
    EXPECT_TRUE(desktop.waitFor([&] { return answer.has_value(); }));
    return answer.value_or(std::vector<stage::WindowInfo>{});
}

// Reads the list after a change made on another connection. Whether the list's own connection
// has heard of it yet is a race, so the answer it holds is made too old to stand.
std::vector<stage::WindowInfo> readListAfterChange(XDesktop& desktop, X11WindowList& list, ManualClock& clock) {
    clock.advance(WindowListReader::trustFor);
    return readList(desktop, list);
}

// A pixel of a window as the server holds it; 0 when it cannot be read.
std::uint32_t windowPixel(XcbConnection& x, std::uint32_t window, int px, int py) {
    xcb_connection_t* c = x.get();
    auto reply = xcbReply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(px), std::int16_t(py), 1, 1, ~0u), nullptr));
    return reply && xcb_get_image_data_length(reply.get()) >= 4
               ? *reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()))
               : 0u;
}

std::optional<stage::WindowInfo> find(const std::vector<stage::WindowInfo>& windows, std::uint32_t id) {
    const auto it = std::ranges::find_if(windows, [&](const auto& w) { return w.id == id; });
    return it == windows.end() ? std::nullopt : std::optional(*it);
}

// A plain window of this process, as another application would show one.
struct TestWindow : QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor("#3070c0")); }
};

// Shows `window` at 300, 200 (400 × 300) and returns it once the window manager has framed it.
xcb_window_t showFramed(XDesktop& desktop, TestWindow& window) {
    window.setGeometry(300, 200, 400, 300);
    window.show();
    const xcb_window_t id = xcb_window_t(window.winId());
    XcbConnection& x = desktop.connection();
    EXPECT_TRUE(desktop.waitForServer([&] { return words(x, id, x.atoms().frameExtents).size() == 4; }));
    return id;
}

TEST(X11Desktop, aWindowShowsInTheListWithItsFrameAndFullScreenFlag) {
    NEED_DESKTOP();
    TestWindow window;
    const xcb_window_t id = showFramed(*desktop, window);

    // This process's windows count as another application's here.
    ManualClock clock;
    auto list = X11WindowList::open(desktop->display(), std::nullopt, clock.function());
    ASSERT_TRUE(list);
    const auto extents = words(x, id, x.atoms().frameExtents); // left, right, top, bottom
    const auto client = RootRectRequest::send(x, id).collect(x);
    ASSERT_TRUE(client);
    const QRectF expected(client->x() - extents[0], client->y() - extents[2], client->width() + extents[0] + extents[1],
                          client->height() + extents[2] + extents[3]);
    EXPECT_GT(extents[2], 0u) << "openbox draws a title bar";

    const std::uint64_t before = (*list)->roundTrips();
    auto shown = find(readList(*desktop, **list), id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->frame, expected);
    EXPECT_FALSE(shown->fullScreen);
    EXPECT_EQ(shown->layer, 0);
    EXPECT_EQ((*list)->roundTrips() - before, 2u);

    // Shadows drawn by a client-side decoration are not part of the frame.
    const std::uint32_t shadows[] = {10, 10, 5, 15};
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, id, x.atoms().gtkFrameExtents, XCB_ATOM_CARDINAL, 32, 4, shadows);
    sync(x);
    shown = find(readListAfterChange(*desktop, **list, clock), id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->frame, expected.adjusted(10, 5, -10, -15));

    window.showFullScreen();
    ASSERT_TRUE(desktop->waitForServer(
        [&] { return contains(words(x, id, x.atoms().wmState), x.atoms().stateFullscreen); }));
    shown = find(readListAfterChange(*desktop, **list, clock), id);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->fullScreen);

    // This process's windows are marked as Kobble's own; minimised windows are left out.
    EXPECT_FALSE(shown->own);
    const auto own = find(readList(*desktop, **X11WindowList::open(desktop->display(), std::uint32_t(getpid()))), id);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->own);
    window.showMinimized();
    ASSERT_TRUE(desktop->waitForServer([&] { return contains(words(x, id, x.atoms().wmState), x.atoms().stateHidden); }));
    EXPECT_FALSE(find(readListAfterChange(*desktop, **list, clock), id));
}

TEST(X11Desktop, windowsOnAnotherWorkspaceAreLeftOut) {
    NEED_DESKTOP();
    TestWindow window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    const xcb_window_t id = xcb_window_t(window.winId());
    ASSERT_TRUE(desktop->waitForServer([&] { return words(x, id, x.atoms().wmDesktop).size() == 1; }));
    ManualClock clock;
    auto list = X11WindowList::open(desktop->display(), std::nullopt, clock.function());
    ASSERT_TRUE(list);
    EXPECT_TRUE(find(readList(*desktop, **list), id));

    // Ask the window manager to move it to the second workspace, as a pager would.
    xcb_client_message_event_t move{};
    move.response_type = XCB_CLIENT_MESSAGE;
    move.format = 32;
    move.window = id;
    move.type = x.atoms().wmDesktop;
    move.data.data32[0] = 1;
    move.data.data32[1] = 2;
    xcb_send_event(x.get(), 0, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&move));
    xcb_flush(x.get());
    ASSERT_TRUE(desktop->waitForServer([&] { return words(x, id, x.atoms().wmDesktop) == std::vector<std::uint32_t>{1}; }));
    EXPECT_FALSE(find(readListAfterChange(*desktop, **list, clock), id));
}

TEST(X11Desktop, theListTellsItsFollowerOnTheMainThreadThatAWindowMoved) {
    NEED_DESKTOP();
    TestWindow window;
    const xcb_window_t id = showFramed(*desktop, window);
    ManualClock clock;
    auto list = X11WindowList::open(desktop->display(), std::nullopt, clock.function());
    ASSERT_TRUE(list);
    const auto before = find(readList(*desktop, **list), id);
    ASSERT_TRUE(before);

    // Each telling reads the list again, as the stage does; the clock that bounds the list's trust
    // in its last answer never moves, so only the telling makes it ask the server anew.
    int told = 0;
    bool onMain = true;
    std::optional<double> top;
    const QThread* main = QThread::currentThread();
    ASSERT_TRUE((*list)->followChanges([&] {
        ++told;
        onMain = onMain && QThread::currentThread() == main;
        (*list)->read([&](std::vector<stage::WindowInfo> windows) {
            if (const auto shown = find(windows, id)) top = shown->frame.y();
        });
    }));
    ASSERT_TRUE(desktop->waitFor([&] { return told >= 1; })) << "the first reading comes soon";
    window.setPosition(300, 400);
    EXPECT_TRUE(desktop->waitFor([&] { return top == before->frame.y() + 200; }));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE((*list)->followChanges({}));
}

TEST(X11Desktop, monitorsComeFromRandrAndTheirChangesAreReported) {
    NEED_DESKTOP();
    auto displays = X11Displays::open(desktop->display(), std::uint32_t(getpid()));
    ASSERT_TRUE(displays);
    const auto screens = (*displays)->screens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].frame, QRectF(0, 0, 1920, 1080));
    EXPECT_GT(screens[0].refreshRate, 0);
    EXPECT_FALSE(screens[0].uuid.empty());

    int changes = 0;
    (*displays)->onChange([&] { ++changes; });
    // A second monitor on the right half, as `xrandr --setmonitor` makes one.
    xcb_connection_t* c = x.get();
    auto name = xcbReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 12, "KOBBLE-RIGHT"), nullptr));
    ASSERT_TRUE(name);
    desktop->setMonitor({.name = name->atom, .x = 960, .width = 960, .height = 1080, .width_in_millimeters = 250,
                         .height_in_millimeters = 280});
    ASSERT_TRUE(desktop->waitFor([&] { return (*displays)->screens().size() == 2; }));
    EXPECT_GE(changes, 1);
    const auto screensNow = (*displays)->screens();
    const auto added = std::ranges::find_if(screensNow, [](const auto& s) { return s.uuid == "KOBBLE-RIGHT"; });
    ASSERT_NE(added, screensNow.end());
    EXPECT_EQ(added->frame, QRectF(960, 0, 960, 1080));

    xcb_randr_delete_monitor(c, x.root(), name->atom);
    xcb_flush(c);
    EXPECT_TRUE(desktop->waitFor([&] { return (*displays)->screens().size() == 1; }));
}

TEST(X11Desktop, theStrutsOfADockWindowMakeAPanel) {
    NEED_DESKTOP();
    auto displays = X11Displays::open(desktop->display(), std::uint32_t(getpid()));
    ASSERT_TRUE(displays);
    ASSERT_TRUE((*displays)->panels().empty());

    // A 40-row panel along the bottom, as a panel program would map it.
    xcb_connection_t* c = x.get();
    const xcb_window_t dock = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, dock, x.root(), 0, 1040, 1920, 40, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      x.screen()->root_visual, 0, nullptr);
    const std::uint32_t type = x.atoms().typeDock;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atoms().wmWindowType, XCB_ATOM_ATOM, 32, 1, &type);
    const std::uint32_t strut[12] = {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1919};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atoms().strutPartial, XCB_ATOM_CARDINAL, 32, 12, strut);
    // The position is the program's own choice (USPosition), so the window manager keeps it.
    const std::uint32_t sizeHints[18] = {1, 0, 1040, 1920, 40};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        sizeHints);
    xcb_map_window(c, dock);
    xcb_flush(c);

    ASSERT_TRUE(desktop->waitFor([&] { return !(*displays)->panels().empty(); }));
    EXPECT_EQ((*displays)->panels()[0].frame, QRectF(0, 1040, 1920, 40));
    EXPECT_FALSE((*displays)->panels()[0].autoHide);
    EXPECT_EQ((*displays)->screens()[0].visibleFrame, QRectF(0, 0, 1920, 1040));

    // Hiding itself, the panel gives its edge back.
    const std::uint32_t none[12] = {};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, x.atoms().strutPartial, XCB_ATOM_CARDINAL, 32, 12, none);
    xcb_flush(c);
    ASSERT_TRUE(desktop->waitFor([&] { return (*displays)->panels()[0].autoHide; }));
    EXPECT_EQ((*displays)->screens()[0].visibleFrame, QRectF(0, 0, 1920, 1080));

    xcb_destroy_window(c, dock);
    xcb_flush(c);
    EXPECT_TRUE(desktop->waitFor([&] { return (*displays)->panels().empty(); }));
}

// The window's parent: the root for a top-level window, a frame for one a window manager took in.
xcb_window_t parentOf(XcbConnection& x, xcb_window_t window) {
    auto tree = xcbReply(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr));
    return tree ? tree->parent : XCB_NONE;
}

// The top-level window under the pointer once it is at `at`; none when the root itself is.
xcb_window_t underPointer(XcbConnection& x, QPoint at) {
    xcb_warp_pointer(x.get(), XCB_NONE, x.root(), 0, 0, 0, 0, std::int16_t(at.x()), std::int16_t(at.y()));
    auto pointer = xcbReply(xcb_query_pointer_reply(x.get(), xcb_query_pointer(x.get(), x.root()), nullptr));
    return pointer ? pointer->child : XCB_NONE;
}

QRect geometryOf(XcbConnection& x, xcb_window_t window) {
    auto g = xcbReply(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), nullptr));
    return g ? QRect(g->x, g->y, g->width, g->height) : QRect();
}

TEST(X11Desktop, theOverlayFloatsUnmanagedAndTakesClicksOnlyWhereAsked) {
    NEED_DESKTOP();
    ASSERT_TRUE(compositorRunning(x));
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    const xcb_window_t id = overlay.xid();

    // No window manager's frame around it, which would take the clicks its shape lets through.
    auto attributes = xcbReply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), id), nullptr));
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(attributes->override_redirect);
    EXPECT_EQ(parentOf(x, id), x.root());
    EXPECT_TRUE(contains(words(x, id, x.atoms().wmWindowType), x.atoms().typeUtility));
    // Never focused: the input hint of WM_HINTS (flags, input) is off.
    const auto hints = words(x, id, XCB_ATOM_WM_HINTS);
    ASSERT_GE(hints.size(), 2u);
    EXPECT_TRUE(hints[0] & 1u);
    EXPECT_EQ(hints[1], 0u);

    const auto inputShape = [&] {
        auto reply = xcbReply(xcb_shape_get_rectangles_reply(
            x.get(), xcb_shape_get_rectangles(x.get(), id, XCB_SHAPE_SK_INPUT), nullptr));
        std::vector<QRect> rects;
        const auto* r = xcb_shape_get_rectangles_rectangles(reply.get());
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i) {
            rects.emplace_back(r[i].x, r[i].y, r[i].width, r[i].height);
        }
        return rects;
    };
    EXPECT_TRUE(inputShape().empty()) << "clicks pass through everywhere at first";

    const QRegion pets = QRegion(100, 900, 64, 64) + QRegion(700, 500, 80, 80);
    EXPECT_TRUE(overlay.setInputRegion(pets));
    EXPECT_FALSE(overlay.setInputRegion(pets)) << "an unchanged region is not sent again";
    auto rects = inputShape();
    std::ranges::sort(rects, [](QRect a, QRect b) { return a.y() < b.y(); });
    EXPECT_EQ(rects, (std::vector<QRect>{{700, 500, 80, 80}, {100, 900, 64, 64}}));

    // Beside the pets the pointer is over another application's window, on them over the overlay.
    test::AppWindow app(*desktop, {std::string_view("under\0Under\0", 12), std::nullopt, std::nullopt});
    ASSERT_TRUE(app.managed);
    const xcb_window_t frame = parentOf(x, app.id);
    ASSERT_TRUE(desktop->waitForServer([&] {
        auto a = xcbReply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), frame), nullptr));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    }));
    const QRect appFrame = geometryOf(x, frame);
    ASSERT_FALSE(pets.intersects(appFrame)) << "the window is placed clear of the pets";
    // (Windows other tests left may lie over it: whichever is there, it is not the overlay.)
    const xcb_window_t beside = underPointer(x, appFrame.center());
    EXPECT_NE(beside, XCB_NONE);
    EXPECT_NE(beside, id);
    EXPECT_NE(beside, parentOf(x, id)) << "nor a frame holding the overlay";
    EXPECT_EQ(underPointer(x, QPoint(730, 530)), id);
}

// Where the root's children stand, bottom first.
std::vector<xcb_window_t> stacking(XcbConnection& x) {
    auto tree = xcbReply(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Where a child of the root stands, 0 at the bottom.
std::ptrdiff_t stackPlace(XcbConnection& x, xcb_window_t window) {
    const auto order = stacking(x);
    return std::ranges::find(order, window) - order.begin();
}

// Every report the server has sent by now, handed to the overlays as the stage hands them over.
void takeAllReports(XcbConnection& x, OverlayPanels& panels) {
    sync(x);
    while (auto event = x.pollEvent(false)) panels.takeEvent(*event);
    sync(x);
}

// The shared connection hears from the root as before once a test that watched it is done.
struct RootEventsKept {
    XcbConnection& x;
    std::uint32_t mask = 0;
    explicit RootEventsKept(XcbConnection& connection) : x(connection) {
        auto before = xcbReply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), x.root()), nullptr));
        if (before) mask = before->your_event_mask;
    }
    ~RootEventsKept() {
        xcb_change_window_attributes(x.get(), x.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x.get());
    }
};

TEST(X11Desktop, overlaysGoBackOverAWindowMadeOrRaisedOverThem) {
    NEED_DESKTOP();
    const RootEventsKept restore(x);
    OverlayPanels panels(x, {});
    panels.watchStacking();
    panels.sync({{.id = 1, .frame = QRectF(0, 0, 1920, 1080)}});
    ASSERT_EQ(panels.size(), 1u);
    OverlayWindow& overlay = *panels.window(1);
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    const auto onTop = [&] { return stacking(x).back() == overlay.xid(); };
    const auto lower = [&] {
        const std::uint32_t below = XCB_STACK_MODE_BELOW;
        xcb_configure_window(x.get(), overlay.xid(), XCB_CONFIG_WINDOW_STACK_MODE, &below);
        sync(x);
        return !onTop();
    };

    // Another program's new window starts on top of the others.
    ASSERT_TRUE(lower());
    takeAllReports(x, panels);
    const xcb_window_t made = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, made, x.root(), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    takeAllReports(x, panels);
    EXPECT_TRUE(onTop()) << "back over a new window";
    xcb_destroy_window(x.get(), made);

    // Only the window manager restacks its windows: a report of one raised right over the overlay,
    // as one that raises to the very top sends it, and of a menu, which may stay over the pets.
    xcb_configure_notify_event_t raised{};
    raised.response_type = XCB_CONFIGURE_NOTIFY;
    raised.event = x.root();
    raised.window = 0x1234567;
    raised.above_sibling = overlay.xid();
    for (const bool menu : {true, false}) {
        ASSERT_TRUE(lower());
        takeAllReports(x, panels);
        raised.override_redirect = menu;
        EXPECT_TRUE(panels.takeEvent(reinterpret_cast<const xcb_generic_event_t&>(raised)));
        sync(x);
        EXPECT_EQ(onTop(), !menu) << (menu ? "a menu stays over the pets" : "back over a raised window");
    }
}

// A window manager's menu, made before the overlays and shown over its own windows only, which
// leaves it under them: the overlays step down beneath it.
TEST(X11Desktop, overlaysMakeWayForAMenuShownUnderThem) {
    NEED_DESKTOP();
    OverlayPanels panels(x, {});
    const xcb_window_t menu = xcb_generate_id(x.get());
    const std::uint32_t unmanaged = 1;
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, menu, x.root(), 10, 10, 120, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
    panels.sync({{.id = 1, .frame = QRectF(0, 0, 1920, 1080)}});
    OverlayWindow& overlay = *panels.window(1);
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    ASSERT_LT(stackPlace(x, menu), stackPlace(x, overlay.xid()));

    xcb_map_window(x.get(), menu);
    sync(x);
    xcb_map_notify_event_t shown{};
    shown.response_type = XCB_MAP_NOTIFY;
    shown.event = x.root();
    shown.window = menu;
    shown.override_redirect = 1;
    EXPECT_TRUE(panels.takeEvent(reinterpret_cast<const xcb_generic_event_t&>(shown)));
    sync(x);
    EXPECT_GT(stackPlace(x, menu), stackPlace(x, overlay.xid())) << "the menu stands over the pets";
    EXPECT_EQ(stackPlace(x, overlay.xid()), stackPlace(x, menu) - 1) << "right beneath it, over every other window";

    // The overlays' own reports move nothing.
    shown.window = overlay.xid();
    EXPECT_TRUE(panels.takeEvent(reinterpret_cast<const xcb_generic_event_t&>(shown)));
    sync(x);
    EXPECT_GT(stackPlace(x, menu), stackPlace(x, overlay.xid()));
    xcb_destroy_window(x.get(), menu);
    sync(x);
}

// One of the program's own windows, framed by the window manager, has the keyboard: the overlays
// stand right beneath its frame, and stay there when another window is made; told that none has
// it any more, they go back on top.
TEST(X11Desktop, overlaysStandBeneathTheOwnWindowTheyKeepBeneath) {
    NEED_DESKTOP();
    const RootEventsKept restore(x);
    OverlayPanels panels(x, {});
    panels.watchStacking();
    panels.sync({{.id = 1, .frame = QRectF(0, 0, 1920, 1080)}});
    OverlayWindow& overlay = *panels.window(1);
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    TestWindow own;
    const xcb_window_t id = showFramed(*desktop, own);
    xcb_window_t frame = id;
    while (parentOf(x, frame) != x.root()) frame = parentOf(x, frame);
    ASSERT_NE(frame, id) << "the window manager framed the window";
    takeAllReports(x, panels);

    panels.keepBeneath(id);
    sync(x);
    EXPECT_EQ(stackPlace(x, overlay.xid()), stackPlace(x, frame) - 1) << "right beneath the window's frame";
    const xcb_window_t made = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, made, x.root(), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    takeAllReports(x, panels);
    EXPECT_EQ(stackPlace(x, overlay.xid()), stackPlace(x, frame) - 1) << "still beneath it once another window is made";
    xcb_destroy_window(x.get(), made);

    panels.keepBeneath(std::nullopt);
    sync(x);
    EXPECT_EQ(stacking(x).back(), overlay.xid()) << "back on top";
}

TEST(X11Desktop, theOverlayShowsOnlyTheDirtyPartsOfItsCanvas) {
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    const auto pixel = [&](int px, int py) { return windowPixel(x, overlay.xid(), px, py); };

    // In memory shared with the server, and through the socket as a remote display would have it.
    OverlayCanvas socketOnly(x, overlay.xid(), 32, false);
    for (OverlayCanvas* canvas : {&overlay.canvas(), &socketOnly}) {
        canvas->reset(QSize(1920, 1080));
        EXPECT_EQ(canvas->shared(), canvas == &overlay.canvas());
        // Larger than shared memory holds: through the socket.
        QPainter(&canvas->image()).fillRect(100, 100, 200, 100, QColor("#ff8000"));
        canvas->present(QRect(0, 0, 1920, 1080));
        // Two changes, but only the first is marked dirty.
        {
            QPainter painter(&canvas->image());
            painter.fillRect(500, 500, 50, 50, QColor("#00c000"));
            painter.fillRect(900, 500, 50, 50, QColor("#0000c0"));
        }
        canvas->present(QRect(500, 500, 50, 50));
        QPainter(&canvas->image()).fillRect(700, 500, 50, 50, QColor("#c000c0"));
        canvas->present(QRect(700, 500, 50, 50), OverlayCanvas::Frames::following);
        EXPECT_FALSE(canvas->owed()) << "parts that fill no half of shared memory ask the server nothing";

        // The server handles the requests of one connection in order, so the reads see the puts.
        EXPECT_EQ(pixel(510, 510), 0xff00c000u);
        EXPECT_EQ(pixel(710, 510), 0xffc000c0u);
        EXPECT_EQ(pixel(150, 150), 0xffff8000u);
        EXPECT_EQ(pixel(910, 510), 0u) << "an undirtied change stays off screen";
        EXPECT_EQ(pixel(1500, 900), 0u) << "the rest stays transparent";

        // A window whose contents were lost gets back everything sent since the reset.
        xcb_clear_area(x.get(), 0, overlay.xid(), 0, 0, 0, 0);
        EXPECT_EQ(pixel(150, 150), 0u);
        canvas->presentDrawn();
        EXPECT_EQ(pixel(150, 150), 0xffff8000u);
        EXPECT_EQ(pixel(510, 510), 0xff00c000u);
    }

    // The composited desktop, for a look.
    const QImage desktopImage = desktop->screenshot();
    ASSERT_FALSE(desktopImage.isNull());
    QDir().mkpath(KOBBLE_TEST_OUTPUT_DIR "/platform");
    EXPECT_TRUE(render::test::savePicture(desktopImage, KOBBLE_TEST_OUTPUT_DIR "/platform/overlay-desktop.png"));
}

// A whole screen sent while frames follow goes through the socket, larger than shared memory
// holds: it shows whole, what the canvas keeps to send it stays small, and goes once they rest;
// between rare frames nothing is kept.
TEST(X11Desktop, aWholeScreenSentLeavesTheCanvasHoldingLittle) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    // What else this process allocates meanwhile; a whole screen's rows are 8.3 MB.
    constexpr std::size_t slack = 64 * 1024;
    OverlayCanvas socketOnly(x, overlay.xid(), 32, false);
    for (OverlayCanvas* canvas : {&overlay.canvas(), &socketOnly}) {
        canvas->reset(QSize(1920, 1080));
        {
            QPainter painter(&canvas->image());
            painter.fillRect(0, 0, 40, 40, QColor("#ff8000"));
            painter.fillRect(1880, 1040, 40, 40, QColor("#0000c0"));
        }
        const std::size_t before = core::testing::heapInUse();
        canvas->present(QRect(0, 0, 1920, 1080), OverlayCanvas::Frames::following);
        const std::size_t after = core::testing::heapInUse();
        EXPECT_LE(after, before + OverlayCanvas::rowsHeld + slack) << "held " << after - before;
        canvas->rest();
        const std::size_t rested = core::testing::heapInUse();
        EXPECT_LE(rested, before + slack) << "held at rest " << rested - before;
        // Sent between rare frames, it leaves nothing held.
        canvas->present(QRect(0, 0, 1920, 1080));
        const std::size_t rare = core::testing::heapInUse();
        EXPECT_LE(rare, before + slack) << "held after a rare frame " << rare - before;
        EXPECT_EQ(windowPixel(x, overlay.xid(), 10, 10), 0xffff8000u);
        EXPECT_EQ(windowPixel(x, overlay.xid(), 1900, 1060), 0xff0000c0u) << "the last band lands at the bottom";
        EXPECT_EQ(windowPixel(x, overlay.xid(), 960, 540), 0u);
    }
}

// The boxes of the windows that show the pets where the desktop gives a window every click over
// it: parts near each other share one, also when only a part between them brings them together.
TEST(X11Desktop, tileBoxesHoldEachGroupOfNearPartsInOneBox) {
    struct Case {
        QRegion region;
        std::vector<QRect> boxes;
        const char* why;
    };
    const std::vector<Case> cases{
        {QRegion(), {}, "nothing drawn: no box"},
        {QRegion(0, 0, 10, 10) + QRegion(20, 0, 10, 10), {QRect(0, 0, 30, 10)}, "nearer than the gap: one box"},
        {QRegion(0, 0, 10, 10) + QRegion(100, 0, 10, 10), {QRect(0, 0, 10, 10), QRect(100, 0, 10, 10)},
         "far apart: a box each"},
        {QRegion(0, 0, 10, 10) + QRegion(60, 0, 10, 10) + QRegion(25, 20, 20, 10), {QRect(0, 0, 70, 30)},
         "a part below near both joins the two boxes above"},
        {QRegion(0, 0, 60, 10) + QRegion(0, 10, 10, 50), {QRect(0, 0, 60, 60)}, "the bands of one shape: one box"},
    };
    for (const Case& c : cases) {
        std::vector<QRect> boxes = tileBoxes(c.region, 16);
        std::ranges::sort(boxes, [](QRect a, QRect b) { return a.x() < b.x(); });
        EXPECT_EQ(boxes, c.boxes) << c.why;
    }
}

// Where those windows stand: a pet's window stays while the pet moves a few steps inside it, and
// moves, grows or shrinks only once the pet has left it, it shows much less than it holds, or it
// would show another box too.
TEST(X11Desktop, tileWindowsStandWhileTheirBoxesMoveInsideThem) {
    const QRect bounds(0, 0, 1920, 1080);
    const QRect pet(100, 100, 60, 70), around(84, 84, 92, 102);
    struct Case {
        std::vector<QRect> standing;
        std::vector<QRect> needed;
        std::vector<QRect> frames;
        const char* why;
    };
    const std::vector<Case> cases{
        {{}, {pet}, {around}, "a new window leaves the gap around its box"},
        {{around}, {pet.translated(12, -4)}, {around}, "the pet moved inside its window: it stays"},
        {{around}, {pet.translated(20, 0)}, {around.translated(20, 0)}, "the pet walked out: around it afresh"},
        {{around}, {QRect(110, 110, 10, 10)}, {QRect(94, 94, 42, 42)}, "what it shows shrank well within it"},
        {{QRect(84, 84, 108, 102)}, {pet, QRect(180, 100, 20, 20)}, {around, QRect(164, 84, 52, 52)},
         "it would show another box: each box gets a window of its own"},
        {{QRect(484, 84, 92, 102), around},
         {pet.translated(4, 0), pet.translated(404, 0)},
         {QRect(484, 84, 92, 102), around},
         "each window stays with its own box, in whatever order the boxes come"},
        {{around, QRect(500, 500, 50, 50)}, {pet}, {around, QRect()}, "a window no longer needed is let go"},
        {{}, {QRect(0, 1040, 30, 40)}, {QRect(0, 1024, 46, 56)}, "at the overlay's edge it stays within it"},
    };
    for (const Case& c : cases) EXPECT_EQ(tileFrames(c.standing, c.needed, bounds, 16), c.frames) << c.why;
}

// Where the desktop gives a window every click over it, the overlay is never mapped: small windows
// right over it show what is drawn, each taking the clicks on the pets in it only, and they follow
// a pet that walks.
TEST(X11Desktop, tilesShowTheCanvasWhereItIsDrawnAndTakeClicksOnlyOnThePets) {
    NEED_DESKTOP();
    EXPECT_EQ(clickRouting(x), ClickRouting::inputShape) << "Xvfb chooses itself where clicks go";
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080), ClickRouting::tiles);
    overlay.showOnDesktop();
    OverlayCanvas& canvas = overlay.canvas();
    canvas.reset(QSize(1920, 1080));
    ASSERT_TRUE(overlay.tiles());

    // Overlay's own tiles in stacking order (bottom first), with their frames.
    const auto tiles = [&] {
        auto tree = xcbReply(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr));
        std::vector<std::pair<xcb_window_t, QRect>> found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (!overlay.tiles()->owns(children[i])) continue;
            auto g = xcbReply(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), children[i]), nullptr));
            found.emplace_back(children[i], QRect(g->x, g->y, g->width, g->height));
        }
        return found;
    };
    const auto stackedOverOverlay = [&](xcb_window_t tile) {
        auto tree = xcbReply(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr));
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        const std::vector<xcb_window_t> order(first, first + xcb_query_tree_children_length(tree.get()));
        return std::ranges::find(order, tile) > std::ranges::find(order, overlay.xid());
    };
    const auto frameOf = [&](xcb_window_t w) {
        for (const auto& [tile, at] : tiles())
            if (tile == w) return at;
        return QRect();
    };
    // In the overlay's coordinates.
    const auto inputShape = [&](xcb_window_t w) {
        auto reply = xcbReply(
            xcb_shape_get_rectangles_reply(x.get(), xcb_shape_get_rectangles(x.get(), w, XCB_SHAPE_SK_INPUT), nullptr));
        QRegion shape;
        const auto* r = xcb_shape_get_rectangles_rectangles(reply.get());
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
            shape += QRect(r[i].x, r[i].y, r[i].width, r[i].height);
        return shape.translated(frameOf(w).topLeft());
    };
    const auto viewable = [&](xcb_window_t w) {
        auto reply = xcbReply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), w), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    };
    // The tile shown around `box`.
    const auto tileAt = [&](const QRect& box) -> xcb_window_t {
        for (const auto& [w, at] : tiles())
            if (at.contains(box) && viewable(w)) return w;
        return XCB_NONE;
    };
    // A pixel of the overlay as the tile `w` shows it.
    const auto pixel = [&](xcb_window_t w, int px, int py) {
        const QRect at = frameOf(w);
        return windowPixel(x, w, px - at.x(), py - at.y());
    };

    const QRect pet(100, 900, 60, 70), card(1000, 300, 200, 120);
    {
        QPainter painter(&canvas.image());
        painter.fillRect(pet, QColor("#ff8000"));
        painter.fillRect(card, QColor("#0000c0"));
    }
    overlay.setInputRegion(QRegion(pet));
    overlay.showDrawn(QRegion(pet) + QRegion(card));
    canvas.present(pet);
    canvas.present(card);
    x.flush();

    auto attributes = xcbReply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), overlay.xid()), nullptr));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->map_state, XCB_MAP_STATE_UNMAPPED) << "the overlay itself takes no clicks anywhere";
    ASSERT_TRUE(desktop->waitFor([&] { return tileAt(pet) != XCB_NONE && tileAt(card) != XCB_NONE; }));
    EXPECT_EQ(tiles().size(), 2u);
    const xcb_window_t petTile = tileAt(pet), cardTile = tileAt(card);
    EXPECT_NE(petTile, cardTile);
    EXPECT_TRUE(stackedOverOverlay(petTile));
    EXPECT_TRUE(stackedOverOverlay(cardTile));
    EXPECT_EQ(inputShape(petTile), QRegion(pet)) << "the pet takes its clicks";
    EXPECT_TRUE(inputShape(cardTile).isEmpty()) << "what only shows lets clicks through where the shape counts";
    EXPECT_TRUE(desktop->waitFor([&] { return pixel(petTile, 130, 935) == 0xffff8000u; }));
    EXPECT_EQ(pixel(cardTile, 1100, 360), 0xff0000c0u);

    // A pet painted at `to` (and cleared where it stood) and presented as a frame would.
    QRect at = pet;
    const auto walkTo = [&](const QRect& to) {
        {
            QPainter painter(&canvas.image());
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(at, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.fillRect(to, QColor("#ff8000"));
        }
        overlay.setInputRegion(QRegion(to));
        overlay.showDrawn(QRegion(to) + QRegion(card));
        canvas.present(std::vector<QRect>{at, to});
        x.flush();
        at = to;
    };

    // A few steps: its window stands where it was, showing the pet where it went.
    const QRect petFrame = frameOf(petTile);
    const QRect stepped = pet.translated(4, 0);
    walkTo(stepped);
    EXPECT_EQ(tileAt(stepped), petTile);
    EXPECT_EQ(frameOf(petTile), petFrame) << "the window moved with a step inside it";
    EXPECT_EQ(inputShape(petTile), QRegion(stepped));
    EXPECT_EQ(pixel(petTile, 101, 935), 0u) << "where the pet stood before is clear";
    EXPECT_EQ(pixel(petTile, 162, 935), 0xffff8000u);

    // The pet walks on: a window goes with it, showing it whole, none stays where it was, and the
    // card's stays.
    const QRect walked(300, 900, 60, 70);
    walkTo(walked);
    const xcb_window_t walkedTile = tileAt(walked);
    ASSERT_NE(walkedTile, XCB_NONE);
    EXPECT_EQ(tileAt(card), cardTile);
    EXPECT_EQ(std::ranges::count_if(tiles(), [&](const auto& tile) { return viewable(tile.first); }), 2);
    EXPECT_EQ(pixel(walkedTile, 305, 905), 0xffff8000u);
    EXPECT_EQ(pixel(walkedTile, 355, 965), 0xffff8000u);

    // A pet walking in from beyond the left edge: its window holds only what lies on the overlay.
    const QRect comingIn(-30, 900, 60, 70);
    overlay.setInputRegion(QRegion(comingIn));
    overlay.showDrawn(QRegion(comingIn) + QRegion(card));
    x.flush();
    const xcb_window_t inTile = tileAt(QRect(0, 900, 30, 70));
    ASSERT_NE(inTile, XCB_NONE) << "the pet's window stands partly off the screen";
    EXPECT_GE(frameOf(inTile).left(), 0);
    EXPECT_EQ(inputShape(inTile), QRegion(0, 900, 30, 70));

    // Nothing left to show: the windows are unmapped, for a Wayland compositor shows an X window's
    // last picture wherever it goes until XWayland sends it another.
    overlay.setInputRegion(QRegion());
    overlay.showDrawn(QRegion());
    x.flush();
    for (const auto& [w, shown] : tiles()) EXPECT_FALSE(viewable(w)) << "a window no longer needed is still shown";

    // Wanted again, a window is mapped over its new box and shows it.
    overlay.showDrawn(QRegion(walked));
    canvas.present(walked);
    x.flush();
    const xcb_window_t again = tileAt(walked);
    ASSERT_NE(again, XCB_NONE);
    EXPECT_TRUE(viewable(again));
    EXPECT_TRUE(desktop->waitFor([&] { return pixel(again, 330, 935) == 0xffff8000u; }));
}

// Frames that follow one another send their parts through shared memory many times over what it
// holds, asking the server nothing while they go: each part shows what was painted for it, though
// the memory it went through was written again after. A half is written again only once the server
// has said it read it: unheard, the turn to it waits; heard as the stage hears it, it need not.
TEST(X11Desktop, partsSentOneAfterAnotherThroughSharedMemoryEachShowWhatWasPainted) {
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    OverlayCanvas& canvas = overlay.canvas();
    ASSERT_TRUE(canvas.shared());
    // 40,000 bytes a square: 96 of them fill the shared memory's halves many times over.
    constexpr int squares = 96;
    const auto place = [](int i) { return QRect(20 + (i % 16) * 110, 20 + (i / 16) * 110, 100, 100); };
    const int perHalf = int(SharedRing::halfBytes / (100 * 100 * 4));
    const std::uint64_t turns = std::uint64_t((squares + perHalf - 1) / perHalf - 1);
    for (const bool heard : {false, true}) {
        canvas.reset(QSize(1920, 1080));
        const auto colour = [heard](int i) { return QColor(40 + i * 2, 250 - i * 2, heard ? 200 : 100); };
        const std::uint64_t roundTrips = x.roundTrips();
        for (int i = 0; i < squares; ++i) {
            QPainter(&canvas.image()).fillRect(place(i), colour(i));
            canvas.present(place(i), OverlayCanvas::Frames::following);
            x.flush();
            if (heard) {
                while (auto event = x.pollEvent(true)) canvas.takeEvent(*event);
            }
        }
        if (!heard) {
            // The first turn comes before anything was asked.
            EXPECT_EQ(x.roundTrips() - roundTrips, turns - 1) << "each turn after waited for the server";
        }
        for (int i = 0; i < squares; ++i) {
            const QPoint middle = place(i).center();
            EXPECT_EQ(windowPixel(x, overlay.xid(), middle.x(), middle.y()), colour(i).rgba()) << "square " << i;
        }
        while (auto event = x.pollEvent(true)) canvas.takeEvent(*event);
        EXPECT_FALSE(canvas.owed());
    }

    // At rest the shared memory goes back once the server has read it: what it showed stays, and
    // the frames after start again from its beginning.
    canvas.rest();
    EXPECT_EQ(windowPixel(x, overlay.xid(), place(5).center().x(), place(5).center().y()),
              QColor(50, 240, 200).rgba());
    const std::uint64_t roundTrips = x.roundTrips();
    canvas.rest();
    EXPECT_EQ(x.roundTrips(), roundTrips) << "nothing was put since: nothing to wait for";
    QPainter(&canvas.image()).fillRect(place(0), QColor("#c000c0"));
    canvas.present(place(0), OverlayCanvas::Frames::following);
    EXPECT_EQ(windowPixel(x, overlay.xid(), place(0).center().x(), place(0).center().y()), 0xffc000c0u);
}

TEST(X11Desktop, theOverlayGivesBackTheMemoryOfItsClearParts) {
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    OverlayCanvas socketOnly(x, overlay.xid(), 32, false);
    for (OverlayCanvas* canvas : {&overlay.canvas(), &socketOnly}) {
        canvas->reset(QSize(1920, 1080));
        {
            QPainter painter(&canvas->image());
            painter.fillRect(100, 100, 200, 100, QColor("#ff8000"));
            painter.fillRect(500, 500, 50, 50, QColor("#00c000"));
        }
        canvas->present(QRect(0, 0, 1920, 1080));
        // All but a page or two of each of the hundred rows the orange rectangle spans.
        const std::size_t released = canvas->releaseOutside(QRect(100, 100, 200, 100));
        EXPECT_GT(released, std::size_t(1920 * 4) * 978);
        EXPECT_EQ(canvas->image().pixel(150, 150), 0xffff8000u);
        EXPECT_EQ(canvas->image().pixel(510, 510), 0u) << "given back, read as transparent";

        // Drawn on again where it was given back, and shown again whole.
        QPainter(&canvas->image()).fillRect(900, 900, 20, 20, QColor("#0000c0"));
        xcb_clear_area(x.get(), 0, overlay.xid(), 0, 0, 0, 0);
        canvas->presentDrawn();
        EXPECT_EQ(windowPixel(x, overlay.xid(), 910, 910), 0xff0000c0u);
        EXPECT_EQ(windowPixel(x, overlay.xid(), 150, 150), 0xffff8000u);
        EXPECT_EQ(windowPixel(x, overlay.xid(), 510, 510), 0u);
    }
}

// How many of the pages holding the image's pixels are in memory; 0 when that cannot be told.
std::size_t residentPages(const QImage& image) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image.constBits()) & ~(page - 1);
    const auto end =
        reinterpret_cast<std::uintptr_t>(image.constBits()) + std::uintptr_t(image.sizeInBytes());
    std::vector<unsigned char> resident((end - first + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) {
        ADD_FAILURE() << "mincore failed";
        return 0;
    }
    return std::size_t(std::ranges::count_if(resident, [](unsigned char r) { return (r & 1) != 0; }));
}

TEST(X11Desktop, theMemoryAPetWalkedAwayFromGoesBackAndTheWindowShowsTheSame) {
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(0, 0, 1920, 1080));
    overlay.show();
    ASSERT_TRUE(desktop->waitFor([&] { return overlay.isExposed(); }));
    OverlayCanvas socketOnly(x, overlay.xid(), 32, false);
    const QRect left(100, 100, 200, 100), reached(100, 800, 200, 100);
    // A row of the image is 7,680 bytes, so each row of a rectangle lies on a page or two of its
    // own; a page more may begin or end the image.
    const std::size_t rows = 100, slack = 2;
    const auto shown = [&] {
        return std::pair(windowPixel(x, overlay.xid(), 200, 150), windowPixel(x, overlay.xid(), 200, 850));
    };
    for (OverlayCanvas* canvas : {&overlay.canvas(), &socketOnly}) {
        canvas->reset(QSize(1920, 1080));
        QPainter(&canvas->image()).fillRect(left, QColor("#ff8000"));
        canvas->present(left, OverlayCanvas::Frames::following);
        {
            QPainter painter(&canvas->image());
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(left, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.fillRect(reached, QColor("#ff8000"));
        }
        canvas->present(left, OverlayCanvas::Frames::following);
        canvas->present(reached, OverlayCanvas::Frames::following);
        const std::size_t drawn = residentPages(canvas->image());
        EXPECT_GE(drawn, 2 * rows) << "the rows of both places are in memory";
        const auto seen = shown();
        EXPECT_EQ(seen, std::pair(0u, 0xffff8000u));

        EXPECT_GE(canvas->releaseOutside(reached), rows * 4096);
        const std::size_t kept = residentPages(canvas->image());
        EXPECT_LE(kept, 2 * rows + slack) << "only the rows the pet covers now";
        EXPECT_LE(kept + rows, drawn);
        EXPECT_EQ(shown(), seen);
        EXPECT_EQ(canvas->image().pixel(200, 850), 0xffff8000u);
        // Sent again whole from the memory given back, the window still shows the same.
        xcb_clear_area(x.get(), 0, overlay.xid(), 0, 0, 0, 0);
        canvas->presentDrawn();
        EXPECT_EQ(shown(), seen);
    }
}

TEST(X11Desktop, oneOverlayPerMonitorAndNoneWithoutACompositor) {
    NEED_DESKTOP();
    std::vector<std::string> reports;
    OverlayPanels panels(x, [&](const std::string& text) { reports.push_back(text); });
    const stage::Screen left{.id = 11, .frame = QRectF(0, 0, 960, 1080)};
    const stage::Screen right{.id = 12, .frame = QRectF(960, 0, 960, 1080)};

    panels.sync({left, right});
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels.window(12)->geometry(), QRect(960, 0, 960, 1080));
    OverlayWindow* kept = panels.window(11);
    panels.sync({{.id = 11, .frame = QRectF(0, 0, 1920, 1080)}});
    EXPECT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels.window(11), kept);
    EXPECT_EQ(kept->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(reports.empty());

    struct RestartCompositor {
        XDesktop& desktop;
        ~RestartCompositor() { desktop.startCompositor(); }
    } restart{*desktop};
    ASSERT_TRUE(desktop->stopCompositor());
    panels.sync({left, right});
    panels.sync({left, right});
    EXPECT_EQ(panels.size(), 0u);
    ASSERT_EQ(reports.size(), 1u) << "said once, not on every change";
    EXPECT_NE(reports[0].find("compositing manager"), std::string::npos);

    ASSERT_TRUE(desktop->startCompositor());
    panels.sync({left, right});
    EXPECT_EQ(panels.size(), 2u);
}

TEST(X11Desktop, inputShapesFollowThePetsAtOnceNearThePointerAndLaterFarFromIt) {
    NEED_DESKTOP();
    OverlayWindow overlay(x, QRect(100, 0, 960, 1080));
    test::FakeOverlays overlays;
    overlays.window = &overlay;
    overlays.pets = QRegion(200, 900, 64, 64);
    X11ClickThrough clickThrough(overlays);
    clickThrough.setTakesMouse(1, true);
    EXPECT_EQ(overlay.inputRegion(), overlays.pets) << "taking the mouse shapes the overlay at once";

    const QPointF farAway(900, 100); // desktop coordinates; the overlay starts at x 100
    struct Step {
        QRegion pets;
        QPointF pointer;
        double time;
        QRegion shape;
        const char* why;
    };
    const QRegion walked(210, 900, 64, 64);
    const QRegion walkedOn(220, 900, 64, 64);
    const QRegion underPointer(700, 300, 64, 64);
    const std::vector<Step> steps{
        {walked, farAway, 0.0, walked, "the first change is sent"},
        {walkedOn, farAway, 0.1, walked, "a change far from the pointer waits"},
        {walkedOn, farAway, 0.2, walked, "and goes on waiting while it is new"},
        {walkedOn, farAway, 0.26, walkedOn, "until it has waited its while"},
        {walkedOn + underPointer, QPointF(820, 320), 0.27, walkedOn + underPointer, "a change near the pointer is sent at once"},
    };
    for (const Step& step : steps) {
        overlays.pets = step.pets;
        clickThrough.refresh([&] { return step.pointer; }, step.time);
        EXPECT_EQ(overlay.inputRegion(), step.shape) << step.why;
    }

    // Pets standing still leave the pointer unasked; one that moved makes the shape wait for it.
    int asked = 0;
    const auto pointer = [&] {
        ++asked;
        return farAway;
    };
    EXPECT_FALSE(clickThrough.waiting());
    clickThrough.refresh(pointer, 1);
    EXPECT_EQ(asked, 0);
    overlays.pets = walked;
    EXPECT_TRUE(clickThrough.waiting());
    clickThrough.refresh(pointer, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(overlay.inputRegion(), walked);
    EXPECT_FALSE(clickThrough.waiting());
}

TEST(X11Desktop, thePointerReportsWhereItIsAndItsButtons) {
    NEED_DESKTOP();
    X11Pointer pointer(x);
    // xdotool returns once the server has the input (it waits for its own replies).
    ASSERT_EQ(std::system("xdotool mousemove 640 480 mousedown 1"), 0);
    EXPECT_EQ(pointer.state(), (X11Pointer::State{.location = {640, 480}, .left = true}));
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    EXPECT_FALSE(pointer.state().left);

    // Within a frame one answer stands; the next frame has the pointer where it went meanwhile.
    X11Pointer& framed = pointer;
    framed.beginFrame();
    EXPECT_EQ(framed.location(), QPointF(640, 480));
    ASSERT_EQ(std::system("xdotool mousemove 700 500"), 0);
    EXPECT_EQ(framed.location(), QPointF(640, 480));
    framed.endFrame();
    framed.beginFrame();
    EXPECT_EQ(framed.location(), QPointF(700, 500));
    framed.endFrame();
}

TEST(X11Desktop, aStillPointerIsAnsweredWithoutAskingAndInputIsSeenAtOnce) {
    NEED_DESKTOP();
    X11Pointer pointer(x);
    int reads = 0;
    pointer.readEventsWith([&] {
        ++reads;
        while (auto event = xcbReply(xcb_poll_for_event(x.get()))) pointer.takeEvent(*event);
    });
    ASSERT_EQ(std::system("xdotool mousemove 300 200"), 0);
    EXPECT_EQ(pointer.state().location, QPointF(300, 200));
    const auto asked = x.roundTrips();
    for (int frame = 0; frame < 3; ++frame) {
        pointer.beginFrame();
        EXPECT_EQ(pointer.location(), QPointF(300, 200));
        pointer.endFrame();
        EXPECT_EQ(pointer.state().location, QPointF(300, 200));
    }
    EXPECT_EQ(x.roundTrips(), asked) << "nothing moved or pressed, nothing asked";
    // Timers of one wake-up asking one after another: a read within a millisecond serves them.
    reads = 0;
    for (int timer = 0; timer < 4; ++timer) EXPECT_FALSE(pointer.state().left);
    EXPECT_LE(reads, 2);

    ASSERT_EQ(std::system("xdotool mousemove 310 220 mousedown 1"), 0);
    EXPECT_EQ(pointer.buttons(), 1u) << "a press comes as raw input, so the held answer gives way";
    EXPECT_EQ(pointer.state(), (X11Pointer::State{.location = {310, 220}, .left = true}));
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    EXPECT_EQ(pointer.buttons(), 0u);
    EXPECT_FALSE(pointer.state().left);
    // A move of the device itself (xdotool's absolute moves are warps, which send no raw input).
    pointer.beginFrame();
    ASSERT_EQ(std::system("xdotool mousemove_relative 20 20"), 0);
    EXPECT_EQ(pointer.location(), QPointF(310, 220)) << "within a frame one answer stands";
    pointer.endFrame();
    pointer.beginFrame();
    EXPECT_EQ(pointer.location(), QPointF(330, 240));
    pointer.endFrame();
}

TEST(X11Desktop, aStillPointersAnswerIsAskedAgainBeforeItRunsOutSoNoFrameWaits) {
    NEED_DESKTOP();
    using namespace std::chrono_literals;
    auto now = std::chrono::steady_clock::time_point{} + 1h;
    X11Pointer pointer(x, [&] { return now; });
    pointer.readEventsWith([&] {
        while (auto event = xcbReply(xcb_poll_for_event(x.get()))) pointer.takeEvent(*event);
    });
    ASSERT_EQ(std::system("xdotool mousemove 300 200"), 0);
    EXPECT_EQ(pointer.state().location, QPointF(300, 200));
    const auto asked = x.roundTrips();
    // A warp sends no raw input: only an answer asked for after it shows it.
    ASSERT_EQ(std::system("xdotool mousemove 500 400"), 0);
    QPointF seen;
    for (auto frames = 2 * X11Pointer::trustFor / 16ms; frames > 0; --frames) {
        pointer.beginFrame();
        seen = pointer.location();
        pointer.endFrame();
        x.flush();
        now += 16ms;
    }
    EXPECT_EQ(x.roundTrips(), asked) << "each held answer's last frame asked for the next one's";
    EXPECT_EQ(seen, QPointF(500, 400));
}

TEST(X11Desktop, aLookAskedAheadTakesTheAnswerWaitingForIt) {
    NEED_DESKTOP();
    ASSERT_EQ(std::system("xdotool mousemove 420 260"), 0);
    X11Pointer pointer(x);
    pointer.readEventsWith([&] {
        while (auto event = xcbReply(xcb_poll_for_event(x.get()))) pointer.takeEvent(*event);
    });
    const auto asked = x.roundTrips();
    pointer.askAhead();
    EXPECT_EQ(pointer.location(), QPointF(420, 260)) << "a warp sends no raw input: the answer shows it";
    EXPECT_EQ(x.roundTrips(), asked) << "the answer asked ahead was taken, not asked for again";
}

TEST(X11Desktop, thePointersAnswerCarriesTheModifierKeysHeld) {
    NEED_DESKTOP();
    X11Pointer pointer(x);
    using enum stage::HeldKey;
    ASSERT_EQ(std::system("xdotool mousemove 200 100 keydown ctrl+alt"), 0);
    const auto held = pointer.withKeys();
    EXPECT_EQ(held.held, (std::set{control, option}));
    EXPECT_EQ(held.location, QPointF(200, 100));
    ASSERT_EQ(std::system("xdotool keydown super keyup alt"), 0);
    EXPECT_EQ(pointer.withKeys().held, (std::set{control, command})) << "Mod4 is the command key";
    ASSERT_EQ(std::system("xdotool keyup ctrl keyup super"), 0);
    EXPECT_TRUE(pointer.withKeys().held.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
