#include "e2e/fixtures/CompositorCpu.hpp"
#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/KwinDesktop.hpp"
#include "e2e/fixtures/LogText.hpp"
#include "e2e/fixtures/OverlayCommits.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/ShortcutsPortalOnBus.hpp"
#include "platform/wayland/fixtures/VirtualPointer.hpp"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <linux/input-event-codes.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

const QSize output(1920, 1080);

// What kwin's script below prints of each window of Kobble's it shows.
const std::string placed = "Kobble's window at ";

// A script for kwin that says where each window of the process `kobble` (the overlays aside) is
// shown, now, as they come and whenever one moves or is resized; `toTheBottom` puts each at the
// bottom of the output first, in the middle.
std::string kobblesWindows(pid_t kobble, bool toTheBottom) {
    return "var own = " + std::to_string(kobble) + "; var toTheBottom = " + (toTheBottom ? "true" : "false") + R"(;
function place(w) {
  if (w.pid !== own || !w.moveable) return;
  var f = w.frameGeometry;
  if (toTheBottom)
    w.frameGeometry = {x: Math.round((1920 - f.width) / 2), y: 1080 - f.height, width: f.width, height: f.height};
  tell(w);
  w.frameGeometryChanged.connect(function () { tell(w); });
}
function tell(w) {
  var g = w.frameGeometry;
  print("Kobble's window at " + g.x + " " + g.y + " " + g.width + "x" + g.height);
}
var shown = workspace.clientList();
for (var i = 0; i < shown.length; ++i) place(shown[i]);
workspace.clientAdded.connect(place);
)";
}

// Kobble on KDE Plasma's compositor as a user of Plasma starts it: kwin_wayland, the pets on its
// layer shell, on kwin's session bus, with no X server; the mouse moved and clicked through kwin
// itself.
class KobbleOnKwin : public ::testing::Test {
protected:
    void SetUp() override {
        kwin = KwinDesktop::start(home.root);
        if (!kwin) GTEST_SKIP() << "kwin_wayland is not installed";
        for (const std::string& variable : home.environment()) {
            if (!variable.starts_with("QT_QPA_PLATFORM=")) session.push_back(variable);
        }
        const auto more = kwin->session();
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

    Home home;
    std::unique_ptr<KwinDesktop> kwin;
    std::vector<std::string> session;
};

TEST_F(KobbleOnKwin, aClickBesideAPetReachesTheWaylandWindowBelowAndOneOnThePetReachesThePet) {
    Program kobble({KOBBLE_BINARY}, session, home.root / "kobble.log");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; }, patience))
        << kobble.output() << home.diagnosticsLog();
    EXPECT_NE(home.diagnosticsLog().find("The pets are shown by the Wayland compositor"), std::string::npos)
        << home.diagnosticsLog();

    // The user's application, opened once the pets are out, under them: maximized, since kwin
    // stacks a full-screen window over them.
    Program below({KOBBLE_CLICK_PEER, "--maximized"},
                  {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + kwin->waylandDisplay(),
                   "XDG_RUNTIME_DIR=" + kwin->runtime().string(), "DISPLAY="},
                  home.root / "below.log");
    ASSERT_TRUE(pollUntil([&] { return below.output().find("ready") != std::string::npos; }, patience)) << below.output();
    const auto mouse = platform::test::VirtualPointer::plugIn(kwin->waylandDisplay(), output);
    ASSERT_TRUE(mouse) << "kwin offers no fake input";
    const auto click = [&](QPoint at) {
        mouse->moveTo(at);
        mouse->press(BTN_LEFT);
        mouse->release(BTN_LEFT);
    };

    // Well above the pets on the floor, where the program says no pet is. A new pointer's first
    // click may come before kwin has the window's place: it is made again until one lands. The
    // window's pixels start below kwin's frame of it, if it gives one.
    const QPoint beside(960, 400);
    const QRect around(beside - QPoint(40, 40), QSize(80, 80));
    ASSERT_TRUE(std::ranges::none_of(petsTold(said({"debug", "pets"})),
                                     [&](const ToldPet& p) { return p.bounds.intersects(around); }))
        << "a pet is in the way: " << said({"debug", "pets"});
    const auto pressesBelow = [&] { return occurrences(below.output(), "pressed "); };
    EXPECT_TRUE(pollUntil([&] { return pressesBelow() > 0 || (click(beside), false); }, patience))
        << "the click beside the pets never reached the window below: " << below.output();

    // A pet the stage holds still, across the output from side to side (it reaches below the
    // floor): the click in its middle is the pet's, which answers with a line of its own, in place
    // of whatever it was saying. The household answers in its own time, and the held stage puts
    // the line up as it comes. The pet may be holding something, or a visitor may stand over it,
    // which takes the click instead: then the stage goes on, and another pet is picked and
    // clicked. No click on a pet may ever reach the window below.
    const QRect screen(QPoint(), output);
    std::vector<std::string> tried;
    const auto pickAPet = [&](std::optional<ToldPet>& pet) {
        return pollUntil(
            [&] {
                pet.reset();
                if (!debug({"hold"})) return false;
                for (const ToldPet& p : petsTold(said({"debug", "pets"}))) {
                    const bool across = p.bounds.left() >= 0 && p.bounds.right() < output.width();
                    if (across && screen.contains(p.bounds.center()) && p.bounds.width() >= 20 &&
                        std::ranges::find(tried, p.name) == tried.end())
                        pet = p;
                }
                return pet || (debug({"hold", "off"}), false);
            },
            patience);
    };
    bool answered = false;
    for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
        std::optional<ToldPet> pet;
        ASSERT_TRUE(pickAPet(pet)) << "no pet stood on the output: " << said({"debug", "pets"});
        tried.push_back(pet->name);
        // What the pet says, as `kobble debug bubbles` tells it; empty while it says nothing.
        const auto saying = [&] {
            const std::string all = said({"debug", "bubbles"});
            const auto from = all.find(pet->name + " says");
            return from == std::string::npos ? std::string() : all.substr(from, all.find('\n', from) - from);
        };
        const std::string before = saying();
        const QPoint onThePet = pet->bounds.center();
        const std::size_t pressedBefore = pressesBelow();
        click(onThePet);
        answered = pollUntil(
            [&] {
                const std::string now = saying();
                return !now.empty() && now != before;
            },
            patience);
        EXPECT_EQ(pressesBelow(), pressedBefore) << "the click on " << pet->name << " at " << onThePet.x() << " "
                                                 << onThePet.y() << " went through it: " << below.output();
        debug({"hold", "off"});
    }
    EXPECT_TRUE(answered) << "no pet answered a click on its middle: " << said({"debug", "pets"});

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
}

// The hot keys on Plasma's compositor, which takes no key grabs and runs no X server here: bound
// through a shortcuts portal on kwin's bus, the log says so once the portal has answered; where it
// bound none or refused, and where the desktop's portal has no shortcuts (Plasma's own backend is
// not installed here, and the bus starts the portal without it), the log says no hot key is
// bound, and never that they are.
TEST_F(KobbleOnKwin, theLogSaysWhetherTheHotKeysAreBoundOnceThePortalHasAnswered) {
    using Binding = platform::test::FakeShortcutsPortal::Binding;
    ShortcutsPortalOnBus portal(kwin->busAddress(), QStringLiteral("kobble-e2e-kwin-shortcuts-portal"));
    ASSERT_TRUE(portal.registered());

    // Bound, the focus key pressed (the portal's word that it was) opens the focus window: kwin
    // shows a window of Kobble's.
    {
        Program kobble({KOBBLE_BINARY}, session, home.root / "kobble-key.log");
        ASSERT_TRUE(pollUntil([&] { return occurrences(home.diagnosticsLog(), "through the desktop's shortcuts portal") > 0; },
                              patience))
            << home.diagnosticsLog();
        ASSERT_TRUE(kwin->runScript(kobblesWindows(kobble.pid(), false), "kobble-test-windows"));
        std::optional<QString> bound;
        for (const auto& [session, shortcuts] : portal.portal.bindings()) {
            if (shortcuts.contains(QStringLiteral("focus"))) bound = session;
        }
        ASSERT_TRUE(bound) << "no key was asked for the focus window";
        EXPECT_EQ(occurrences(kwin->log(), placed), 0u) << "a window of Kobble's showed before the key";
        portal.activate(*bound, QStringLiteral("focus"));
        EXPECT_TRUE(pollUntil([&] { return occurrences(kwin->log(), placed) > 0; }, patience))
            << "the focus key opened no window: " << home.diagnosticsLog();
        kill(kobble.pid(), SIGTERM);
        EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
    }

    const std::string bound = "The hot keys are bound through the desktop's shortcuts portal";
    const std::string unbound = ", and no X server takes key grabs: no hot key is bound";
    struct Case {
        std::optional<Binding> binding; // none: the test's portal is gone
        std::string says;
        std::string saysNot;
    };
    const std::vector<Case> cases{
        {Binding::all, bound, unbound},
        {Binding::none, "The desktop did not bind the hot keys (the shortcuts portal bound none of them)" + unbound, bound},
        {Binding::refused, "The desktop did not bind the hot keys (the shortcuts portal answered 2)" + unbound, bound},
        {std::nullopt, "This Wayland desktop offers no shortcuts portal" + unbound, bound},
    };
    for (const Case& c : cases) {
        if (c.binding) {
            portal.portal.binding = *c.binding;
        } else {
            ASSERT_TRUE(portal.leave());
        }
        expectStartSays(home, session, c.says, c.saysNot);
    }
}

// The panel where kwin puts it, here at the bottom of the output as near a bottom panel's tray,
// over the floor the pets walk on: a pet passing it is not drawn over it, so the panel shows as it
// did with no pet there, and kwin, not the program, says where the panel is. The panel may still
// grow or move once shown: each look is at the panel where kwin last put it, once the stage has
// taken that in, against the panel seen there with no pet over it.
TEST_F(KobbleOnKwin, walkingPetsKeepOutOfThePanelWhereKwinPlacedIt) {
    Program kobble({KOBBLE_BINARY}, session, home.root / "kobble.log");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; }, patience))
        << kobble.output() << home.diagnosticsLog();
    ASSERT_TRUE(answer({"panel"})) << "the panel did not open";
    ASSERT_TRUE(kwin->runScript(kobblesWindows(kobble.pid(), true), "kobble-test-place"));
    // Where kwin last put the panel, once the stage knows it there too.
    const auto panelNow = [&]() -> std::optional<QRect> {
        const std::string log = kwin->log();
        const auto last = log.rfind(placed);
        const auto panel = last == std::string::npos ? std::nullopt : boundsAfter(log.substr(last), placed);
        if (!panel) return std::nullopt;
        const std::string known = said({"debug", "own-windows"});
        const std::string frame = std::to_string(panel->x()) + " " + std::to_string(panel->y()) + " " +
                                  std::to_string(panel->width()) + "x" + std::to_string(panel->height());
        const bool taken = known.find("A window of Kobble's at " + frame + ".") != std::string::npos;
        return taken ? panel : std::nullopt;
    };
    ASSERT_TRUE(pollUntil([&] { return panelNow().has_value(); }, patience))
        << "the stage never knew the panel where kwin put it: " << said({"debug", "own-windows"}) << "\n" << kwin->log();
    const auto petsOver = [&](const QRect& area) {
        std::vector<QRect> over;
        for (const ToldPet& p : petsTold(said({"debug", "pets"})))
            if (const QRect both = p.bounds & area; both.width() >= 10 && both.height() >= 10) over.push_back(both);
        return over;
    };

    // Each look holds the stage. With no pet over the panel, the panel is seen alone; with pets
    // over it, where each stands the panel shows as it did alone, seen where it stood then.
    std::optional<QRect> seenAloneAt;
    QImage alone;
    int passed = 0;
    pollUntil(
        [&] {
            const std::optional<QRect> panel = panelNow();
            if (!panel || !debug({"hold"})) return false;
            const std::vector<QRect> over = petsOver(*panel);
            const QImage now = kwin->screenshot(*panel);
            debug({"hold", "off"});
            if (now.isNull() || panelNow() != panel) return false;
            if (over.empty()) {
                alone = now;
                seenAloneAt = panel;
                return false;
            }
            if (seenAloneAt != panel) return false;
            ++passed;
            for (const QRect& part : over) {
                long drawnOver = 0;
                for (int y = part.top(); y <= part.bottom(); ++y)
                    for (int x = part.left(); x <= part.right(); ++x)
                        drawnOver += now.pixel(x - panel->x(), y - panel->y()) != alone.pixel(x - panel->x(), y - panel->y());
                EXPECT_EQ(drawnOver, 0) << "a pet drawn over the panel at " << part.x() << " " << part.y() << " "
                                        << part.width() << "x" << part.height() << ", the panel at " << panel->x()
                                        << " " << panel->y() << " " << panel->width() << "x" << panel->height();
            }
            return passed >= 3;
        },
        4 * patience);
    ASSERT_TRUE(seenAloneAt) << "no moment without a pet over the panel: " << kwin->log();
    EXPECT_GE(passed, 1) << "no pet passed the panel";

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
}

// Ten pets walking on kwin's layer shell are given to kwin in small pieces around them, which
// hold every pixel kwin shows of them: a compositor that draws its whole output each frame then
// draws the pets, not an output of clear pixels. The pieces keep their buffers as the pets walk,
// and a step of the walk damages only where the pieces stood or stand.
TEST_F(KobbleOnKwin, walkingPetsAreGivenToKwinInSmallPiecesThatHoldAllItShowsOfThem) {
#ifndef KOBBLE_MAKE_HOUSEHOLD
    GTEST_SKIP() << "built without the benchmarks' household maker";
#else
    Program made({KOBBLE_MAKE_HOUSEHOLD, (home.root / "data").string(), "10", "walking"}, {},
                 home.root / "household.log");
    ASSERT_EQ(made.waitForExit(patience), 0) << made.output();
    const QRect screen(QPoint(), output);
    const QImage bare = kwin->screenshot(screen);
    ASSERT_FALSE(bare.isNull()) << "kwin gave no screenshot";
    Program kobble({KOBBLE_BINARY}, session, home.root / "kobble.log");
    ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; }, patience))
        << kobble.output() << home.diagnosticsLog();
    std::optional<OverlayCommits> told;
    const auto ask = [&] { return (told = overlayCommitsIn(said({"debug", "commits"}))).has_value(); };
    const auto framesRun = [&] { return framesRunIn(said({"debug", "frames"})); };
    ASSERT_TRUE(ask()) << said({"debug", "commits"});
    const long first = told->pictures;
    ASSERT_TRUE(pollUntil([&] { return ask() && told->pictures >= first + 30; }, patience))
        << "the pets never walked: " << said({"debug", "commits"});
    const OverlayCommits walking = *told;
    ASSERT_TRUE(pollUntil([&] { return ask() && told->pictures >= walking.pictures + 60; }, patience))
        << said({"debug", "commits"});
    // A piece keeps its buffers while its pets walk: the compositor takes in few new ones.
    EXPECT_LT(told->buffersMade - walking.buffersMade, (told->pictures - walking.pictures) / 4)
        << said({"debug", "commits"});

    // Held, once five frames of the stage went by with no commit: the damage sent meanwhile is
    // added to `damaged`.
    ASSERT_TRUE(debug({"hold"}));
    QRegion damaged;
    const auto still = [&] {
        const long from = framesRun();
        if (!ask()) return false;
        const OverlayCommits before = *told;
        damaged += before.damaged;
        if (!pollUntil([&] { return framesRun() >= from + 5; }, patience) || !ask()) return false;
        damaged += told->damaged;
        return told->commits == before.commits;
    };
    ASSERT_TRUE(pollUntil(still, patience)) << said({"debug", "commits"});
    const QRegion piecesBefore = told->pieces;
    ASSERT_FALSE(piecesBefore.isEmpty()) << said({"debug", "commits"});
    const QImage shown = kwin->screenshot(screen);
    ASSERT_FALSE(shown.isNull());
    long outside = 0, inside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == bare.pixel(x, y)) continue;
            (piecesBefore.contains(QPoint(x, y)) ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 0) << "kwin shows no pet";
    EXPECT_EQ(outside, 0) << "pixels kwin shows of Kobble outside its pieces";
    EXPECT_LT(pixelsIn(piecesBefore) * 8, long(output.width()) * output.height())
        << "the pieces cover an eighth of the output or more: " << said({"debug", "commits"});

    // A quarter of a second's walk: damage only where the pieces stood or stand now.
    damaged = QRegion();
    ASSERT_TRUE(debug({"move-on", "0.25"}));
    ASSERT_TRUE(pollUntil(still, patience)) << said({"debug", "commits"});
    EXPECT_FALSE(damaged.isEmpty()) << "nothing was sent for the walk";
    const QRegion pieces = piecesBefore | told->pieces;
    EXPECT_TRUE((damaged - pieces).isEmpty()) << "damage beyond the pieces: " << said({"debug", "commits"});
    EXPECT_LT(pixelsIn(pieces) * 4, long(output.width()) * output.height());

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(patience), 0) << kobble.output();
#endif
}

// Ten pets napping on kwin's layer shell cost kwin next to nothing: its CPU over the stage's
// resting frames stays within a small margin of its CPU over as long with no Kobble running.
TEST_F(KobbleOnKwin, tenRestingPetsCostTheCompositorNextToNothing) {
#ifndef KOBBLE_MAKE_HOUSEHOLD
    GTEST_SKIP() << "built without the benchmarks' household maker";
#endif
    const auto cost = compositorCostAtRest(home, session, kwin->pid());
    ASSERT_TRUE(cost) << cost.error();
    std::printf("%s\n", describe(*cost).c_str());
    EXPECT_LE(cost->withKobble, cost->without + CompositorCost::margin) << describe(*cost);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
