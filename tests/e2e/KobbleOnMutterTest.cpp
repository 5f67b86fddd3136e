#include "e2e/fixtures/CompositorCpu.hpp"
#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/LogText.hpp"
#include "e2e/fixtures/MutterDesktop.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/ShortcutsPortalOnBus.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>
#include <xcb/shape.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

const std::string shownInTiles = "the pets are shown in small windows around them, not in one over each monitor";

// One of Kobble's windows on XWayland's screen that shows pixels: which of them are drawn (nearly
// opaque), and what of it takes clicks, in screen coordinates.
struct Shown {
    xcb_window_t window = XCB_NONE;
    QRect frame;
    std::vector<QPoint> drawn;
    std::vector<QRect> takesClicks;
};

// Every mapped window of Kobble's on the screen, with what it draws, as the X server holds it.
std::vector<Shown> kobblesWindows(platform::XcbConnection& x) {
    xcb_connection_t* c = x.get();
    std::vector<Shown> found;
    auto tree = platform::xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, x.root()), nullptr));
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        auto attributes = platform::xcbReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        auto name = platform::xcbReply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 16), nullptr));
        auto geometry = platform::xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        if (!attributes || !name || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        const std::string title(static_cast<const char*>(xcb_get_property_value(name.get())),
                                std::size_t(xcb_get_property_value_length(name.get())));
        if (title != "Kobble" || geometry->depth != 32 || geometry->width < 2) continue;
        Shown shown{w, QRect(geometry->x, geometry->y, geometry->width, geometry->height), {}, {}};
        auto image = platform::xcbReply(xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, geometry->width, geometry->height, ~0u), nullptr));
        auto input = platform::xcbReply(
            xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, XCB_SHAPE_SK_INPUT), nullptr));
        if (!image || !input) continue;
        const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(input.get());
        for (int r = 0; r < xcb_shape_get_rectangles_rectangles_length(input.get()); ++r)
            shown.takesClicks.emplace_back(shown.frame.x() + rects[r].x, shown.frame.y() + rects[r].y, rects[r].width,
                                           rects[r].height);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        for (int y = 0; y < geometry->height; ++y)
            for (int px = 0; px < geometry->width; ++px)
                if ((pixels[y * geometry->width + px] >> 24) >= 230) shown.drawn.push_back(shown.frame.topLeft() + QPoint(px, y));
        found.push_back(std::move(shown));
    }
    return found;
}

// Whether the window manager has handled every event the X server sent it before this call: it
// answers a request for a new window's frame extents in turn, after the moves and shapes of
// Kobble's windows that came before it. mutter places the windows and reads their input shapes
// from those events, so a click made before its answer may land where a window stood before.
bool windowManagerCaughtUp(platform::XcbConnection& x) {
    xcb_connection_t* c = x.get();
    const std::string_view request = "_NET_REQUEST_FRAME_EXTENTS";
    auto atom = platform::xcbReply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(request.size()), request.data()), nullptr));
    if (!atom) return false;
    const xcb_window_t probe = xcb_generate_id(c);
    const std::uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &watched);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = atom->atom;
    xcb_send_event(c, 0, x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const bool answered = pollUntil(
        [&] {
            while (auto event = platform::xcbReply(xcb_poll_for_event(c))) {
                if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
                const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                if (changed->window == probe && changed->atom == x.atoms().frameExtents) return true;
            }
            return false;
        },
        patience);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

// Kobble on GNOME's compositor as a user of GNOME starts it: mutter with XWayland, no layer
// shell, on mutter's session bus; an application of the desktop's own (a Wayland window filling
// the screen, opened after Kobble) under the pets; and the mouse moved and clicked through
// mutter itself.
class KobbleOnMutter : public ::testing::Test {
protected:
    void SetUp() override {
        mutter = MutterDesktop::start(home.root);
        if (!mutter) GTEST_SKIP() << "mutter or XWayland is not installed";
        for (const std::string& variable : home.environment()) {
            if (!variable.starts_with("QT_QPA_PLATFORM=")) session.push_back(variable);
        }
        const auto more = mutter->session();
        session.insert(session.end(), more.begin(), more.end());
        session.push_back("QT_QPA_PLATFORM=");
    }

    // What `kobble WORDS` answers the running Kobble; none when it was refused.
    std::optional<std::string> answer(const std::vector<std::string>& words) const {
        std::vector<std::string> arguments{KOBBLE_BINARY};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return answerOf(std::move(arguments), session, home.root / "verb.log", patience);
    }
    std::string said(const std::vector<std::string>& words) const { return answer(words).value_or(""); }
    // `kobble debug WORDS` said to the running Kobble; whether it was taken.
    bool debug(const std::vector<std::string>& words) const {
        std::vector<std::string> arguments{"debug"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        return answer(arguments).has_value();
    }

    // The pointer's clicks, written to the pointer peer's FIFO; -1 until it reads them.
    int openClicks(const fs::path& fifo) const {
        int fd = -1;
        pollUntil([&] { return (fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; }, patience);
        return fd;
    }

    Home home;
    std::unique_ptr<MutterDesktop> mutter;
    std::vector<std::string> session;
};

TEST_F(KobbleOnMutter, aClickBesideAPetReachesTheWaylandWindowBelowAndOneOnThePetReachesThePet) {
    Program kobble({KOBBLE_BINARY}, session, home.root / "kobble.log");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; }, patience))
        << kobble.output();
    EXPECT_NE(home.diagnosticsLog().find(shownInTiles), std::string::npos) << home.diagnosticsLog();

    // The user's application, opened once the pets are out.
    Program below({KOBBLE_CLICK_PEER},
                  {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + (mutter->runtime() / mutter->waylandDisplay()).string(),
                   "XDG_RUNTIME_DIR=" + mutter->runtime().string()},
                  home.root / "below.log");
    ASSERT_TRUE(pollUntil([&] { return below.output().find("ready") != std::string::npos; }, patience)) << below.output();

    const fs::path fifo = home.root / "clicks";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Program pointer({KOBBLE_REMOTE_POINTER, fifo.string()}, {"DBUS_SESSION_BUS_ADDRESS=" + mutter->busAddress()},
                    home.root / "pointer.log");
    const int clicks = openClicks(fifo);
    ASSERT_GE(clicks, 0) << pointer.output();
    const auto click = [&](QPoint at) {
        const std::string line = std::to_string(at.x()) + " " + std::to_string(at.y()) + "\n";
        return write(clicks, line.data(), line.size()) == ssize_t(line.size());
    };

    ::setenv("XAUTHORITY", mutter->xAuthority().c_str(), 1);
    auto x = platform::XcbConnection::open(mutter->xDisplay());
    ASSERT_TRUE(x) << "XWayland did not let the test in";

    // Well above the pets on the floor, where nothing of Kobble's is shown. A new pointer's very
    // first click may be lost on its way in, so the click is made again until one lands.
    const QPoint beside(960, 400);
    const QRect around(beside - QPoint(40, 40), QSize(80, 80));
    for (const Shown& shown : kobblesWindows(**x))
        ASSERT_TRUE(std::ranges::none_of(shown.drawn, [&](QPoint p) { return around.contains(p); })) << "a pet is in the way";
    const std::string landed = "pressed 960 400";
    EXPECT_TRUE(pollUntil([&] { return below.output().find(landed) != std::string::npos || (click(beside), false); },
                          patience))
        << "the click beside the pets never reached the window below: " << below.output();

    // A pet the stage holds still, in a window shown since before the hold: once mutter has caught
    // up with the held windows, the click in the middle of what takes clicks there is the pet's,
    // which answers above itself. A click may be lost on
    // its way in, as beside the pets: then the stage goes on, a pet is picked afresh and clicked
    // again. No click on a pet may ever reach the window below.
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    struct Picked {
        QPoint at;
        ToldPet pet;
    };
    const auto pickAPet = [&](std::optional<Picked>& picked) {
        return pollUntil(
            [&] {
                picked.reset();
                const auto before = kobblesWindows(**x);
                if (!debug({"hold"})) return false;
                const auto shown = kobblesWindows(**x);
                const auto pets = petsTold(said({"debug", "pets"}));
                int most = 0;
                for (const Shown& s : shown) {
                    const bool stood = std::ranges::any_of(before, [&](const Shown& b) { return b.frame == s.frame; });
                    for (const QRect& r : s.takesClicks) {
                        const auto on = std::ranges::find_if(pets, [&](const ToldPet& p) { return p.bounds.contains(r.center()); });
                        if (stood && on != pets.end() && area(r) > most && r.width() >= 10 && r.height() >= 10) {
                            most = area(r);
                            picked = Picked{r.center(), *on};
                        }
                    }
                }
                if (!picked) return debug({"hold", "off"}), false;
                return windowManagerCaughtUp(**x);
            },
            patience);
    };
    bool answered = false;
    for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
        std::optional<Picked> picked;
        ASSERT_TRUE(pickAPet(picked)) << "no pet took clicks: " << said({"debug", "pets"});
        const QPoint onAPet = picked->at;
        const ToldPet& clicked = picked->pet;
        // What the pet says, as `kobble debug bubbles` tells it; empty while it says nothing.
        const auto saying = [&] {
            const std::string all = said({"debug", "bubbles"});
            const auto from = all.find(clicked.name + " says");
            return from == std::string::npos ? std::string() : all.substr(from, all.find('\n', from) - from);
        };
        const std::string before = saying();
        ASSERT_TRUE(click(onAPet));
        // The household answers the click in its own time, and the held stage puts the pet's line
        // up as it comes; it is drawn above the pet as the stage moves on a quarter of a second at
        // a time, twenty times at most.
        answered = pollUntil(
            [&] {
                const std::string now = saying();
                return !now.empty() && now != before;
            },
            patience);
        if (answered) {
            // Where the program says the line is, drawn on the screen, above the pet.
            const auto bubbleDrawn = [&] {
                const std::string now = saying();
                const auto at = now.rfind(" at ");
                const auto bubble = at == std::string::npos ? std::nullopt : boundsAfter(now.substr(at), " at ");
                return bubble && bubble->center().y() < clicked.bounds.top() &&
                       std::ranges::any_of(kobblesWindows(**x), [&](const Shown& s) {
                           return std::ranges::any_of(s.drawn, [&](QPoint p) { return bubble->contains(p); });
                       });
            };
            int steps = 0;
            const bool drawn =
                pollUntil([&] { return bubbleDrawn() || ++steps > 20 || (debug({"move-on", "0.25"}), false); }, patience);
            EXPECT_TRUE(drawn && steps <= 20) << clicked.name << "'s answer was never drawn above it: " << saying();
        }
        const std::string through = "pressed " + std::to_string(onAPet.x()) + " " + std::to_string(onAPet.y());
        EXPECT_EQ(below.output().find(through), std::string::npos) << "the click on the pet went through it";
        if (!answered) debug({"hold", "off"});
    }
    EXPECT_TRUE(answered) << "the pet never answered a click";
    debug({"hold", "off"});

    close(clicks);
    EXPECT_EQ(pointer.waitForExit(patience), 0) << pointer.output();
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
}


// Ten walking pets through XWayland, the stage held and moved on a few steps at a time: the small
// windows that show them stand while the pets step inside them, and only the pixels that changed
// reach the compositor, instead of every window following its pet at each step, moved and sent
// whole again.
TEST_F(KobbleOnMutter, theWindowsShowingWalkingPetsStandWhileThePetsStepInsideThem) {
#ifndef KOBBLE_MAKE_HOUSEHOLD
    GTEST_SKIP() << "built without the benchmarks' household maker";
#else
    Program made({KOBBLE_MAKE_HOUSEHOLD, (home.root / "data").string(), "10", "walking"}, {},
                 home.root / "household.log");
    ASSERT_EQ(made.waitForExit(patience), 0) << made.output();
    Program kobble({KOBBLE_BINARY}, session, home.root / "kobble.log");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; }, patience))
        << kobble.output();
    ::setenv("XAUTHORITY", mutter->xAuthority().c_str(), 1);
    auto x = platform::XcbConnection::open(mutter->xDisplay());
    ASSERT_TRUE(x) << "XWayland did not let the test in";
    ASSERT_TRUE(debug({"hold"}));

    const auto same = [](const std::vector<Shown>& a, const std::vector<Shown>& b) {
        return std::ranges::equal(a, b, [](const Shown& s, const Shown& t) {
            return s.window == t.window && s.frame == t.frame && s.drawn == t.drawn;
        });
    };
    // What the held stage shows once its last frame has wholly reached the X server: two looks
    // alike in a row.
    const auto settled = [&] {
        std::vector<Shown> last = kobblesWindows(**x), now;
        EXPECT_TRUE(pollUntil(
            [&] {
                now = kobblesWindows(**x);
                return same(now, std::exchange(last, now));
            },
            patience));
        return now;
    };
    int stood = 0, moved = 0;
    std::vector<Shown> before = settled();
    for (int step = 0; step < 20; ++step) {
        ASSERT_TRUE(debug({"move-on", "0.05"}));
        ASSERT_TRUE(pollUntil([&] { return !same(kobblesWindows(**x), before); }, patience)) << "no pet stepped";
        const std::vector<Shown> after = settled();
        for (const Shown& now : after) {
            for (const Shown& was : before) {
                if (now.window != was.window || now.drawn == was.drawn) continue;
                ++(now.frame == was.frame ? stood : moved);
            }
        }
        before = after;
    }
    debug({"hold", "off"});
    EXPECT_GT(stood, 2 * moved) << "of the windows whose pets stepped, " << stood << " stood and " << moved
                                << " moved";
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
#endif
}

// The hot keys on GNOME's compositor, bound through a shortcuts portal on mutter's bus: the log
// says what holds them once the portal has answered, and where it bound none (a success listing
// none, or a refusal), the keys are grabbed on XWayland instead, which the log says too.
TEST_F(KobbleOnMutter, theLogSaysWhatHoldsTheHotKeysOnceThePortalHasAnswered) {
    using Binding = platform::test::FakeShortcutsPortal::Binding;
    ShortcutsPortalOnBus portal(mutter->busAddress(), QStringLiteral("kobble-e2e-shortcuts-portal"));
    ASSERT_TRUE(portal.registered());

    const std::string bound = "The hot keys are bound through the desktop's shortcuts portal";
    const std::string grabbed = ": the hot keys reach Kobble only while an X11 window has the keyboard";
    struct Case {
        Binding binding;
        std::string says;
        std::string saysNot;
    };
    const std::vector<Case> cases{
        {Binding::all, bound, grabbed},
        {Binding::none, "The desktop did not bind the hot keys (the shortcuts portal bound none of them)" + grabbed, bound},
        {Binding::refused, "The desktop did not bind the hot keys (the shortcuts portal answered 2)" + grabbed, bound},
    };
    for (const Case& c : cases) {
        portal.portal.binding = c.binding;
        expectStartSays(home, session, c.says, c.saysNot);
    }
}

// Ten pets napping through XWayland cost mutter next to nothing: its CPU over the stage's resting
// frames stays within a small margin of its CPU over as long with no Kobble running.
TEST_F(KobbleOnMutter, tenRestingPetsCostTheCompositorNextToNothing) {
#ifndef KOBBLE_MAKE_HOUSEHOLD
    GTEST_SKIP() << "built without the benchmarks' household maker";
#endif
    const auto cost = compositorCostAtRest(home, session, mutter->pid());
    ASSERT_TRUE(cost) << cost.error();
    std::printf("%s\n", describe(*cost).c_str());
    EXPECT_LE(cost->withKobble, cost->without + CompositorCost::margin) << describe(*cost);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
