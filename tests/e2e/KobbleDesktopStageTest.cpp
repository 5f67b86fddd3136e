#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

TEST_F(KobbleDesktop, petsComeOutAndTheHouseholdSurvivesARestart) {
    Home home;
    auto kobble = std::make_unique<Kobble>(home, "first-run");
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();

    // Pets walk in on the screen's bottom edge, over an otherwise untouched desktop.
    ASSERT_TRUE(waitForScreen("1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();

    // SIGTERM saves the household and ends well.
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_TRUE(home.diagnosticsLog().ends_with(" quit\n")) << home.diagnosticsLog();
    const auto household = home.storedHousehold();
    EXPECT_GE(household.size(), 2u) << "a household with pets";

    // Started again, Kobble brings back the same household.
    kobble = std::make_unique<Kobble>(home, "second-run");
    EXPECT_TRUE(waitForScreen("2-restarted", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_EQ(home.storedHousehold(), household);
}

// A user's click: the pointer moves onto a pet first, as a hand would, then presses. The pet answers
// with a speech bubble (and hearts) above it. The stage is held from the screenshot that finds the
// pet to the click, so the pet cannot walk away in between.
TEST_F(KobbleDesktop, aClickedPetAnswersWithABubble) {
    BusRun run("click");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    // The fill of even a one-word bubble; a few hearts together stay well under it.
    constexpr int bubbleFill = 800;
    QRect pet, above;
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            const QImage shot = desktop->screenshot();
            const auto widest = screenPets.widestFigure(shot, paws());
            if (!widest || widest->width() < 20) return false;
            pet = *widest;
            above = QRect(pet.center().x() - 300, floor().top() - 260, 600, 258);
            // Only a bubble the click brings counts.
            return screenPets.flatPixels(shot, above) <= bubbleFill / 4;
        },
        4 * startSeconds))
        << kobble.session.output();
    const xcb_window_t focused = inputFocus();
    // The bubble passes on the stage's time: the held stage is stepped on until it shows.
    const auto answered = [&] {
        return steppedToScreen(verb, "3-answered", [&](const QImage& now) { return screenPets.flatPixels(now, above) > bubbleFill; });
    };
    EXPECT_TRUE(press([&] { return pet; }, answered)) << kobble.session.output();
    verb({"hold", "off"});
    EXPECT_EQ(inputFocus(), focused) << "a click on a pet leaves the keyboard where it was";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The outermost window under the root that holds `window` (its frame, where the window manager
// gave it one), on the screen; empty when it went meanwhile.
QRect frameOnScreen(XDesktop& desktop, xcb_window_t window) {
    xcb_connection_t* c = desktop.connection().get();
    for (;;) {
        const auto tree = platform::xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree) return {};
        if (tree->parent == tree->root || tree->parent == XCB_NONE) break;
        window = tree->parent;
    }
    const auto geometry = platform::xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
}

// Windows opened on the desktop are ledges like any other: sooner or later a pet wanders up onto a
// window's top and stands there. Three windows side by side on the pets' monitor make that soon.
TEST_F(KobbleDesktop, aPetClimbsOntoAWindowsTop) {
    BusRun run("window");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const std::vector<QRect> clients{{60, 560, 520, 160}, {700, 460, 520, 160}, {1340, 560, 520, 160}};
    std::vector<std::unique_ptr<Program>> windows;
    for (const QRect& r : clients) {
        const std::string geometry = std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
                                     std::to_string(r.x()) + "+" + std::to_string(r.y());
        windows.push_back(std::make_unique<Program>(std::vector<std::string>{"xmessage", "-geometry", geometry, "A ledge"},
                                                    std::vector<std::string>{},
                                                    home.root / ("xmessage-" + std::to_string(windows.size()) + ".log")));
    }

    // Each window's top: its frame's, where the window manager gave it one (the title bar above
    // the client), once the window manager has framed all three and the compositor shows them.
    std::vector<QRect> ledges;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto shown = windowsNamed(*desktop, "xmessage", false);
            if (shown.size() != clients.size()) return false;
            ledges.clear();
            for (const xcb_window_t window : shown) {
                const QRect frame = frameOnScreen(*desktop, window);
                if (frame.isNull()) return false;
                ledges.emplace_back(frame.left(), frame.top() - 70, frame.width(), 70);
            }
            const QImage shot = desktop->screenshot();
            return std::ranges::all_of(ledges, [&](const QRect& ledge) {
                return screenPets.drawn(shot, QPoint(ledge.center().x(), ledge.bottom() + 2));
            });
        },
        patience))
        << windows.front()->output();
    // Standing there, not passing on a climb or a jump: the program says a pet stands on a window's
    // top, and with the stage held there, the screen shows a whole pet right above one.
    std::string said;
    const auto onAWindow = [&] { return !(said = verb({"on-windows"}).second).starts_with("No pet"); };
    // A pet climbs when it takes the notion: most of a minute for some, more on a loaded machine.
    ASSERT_TRUE(holdOnceReady(verb, onAWindow, 8 * patience)) << said << kobble.session.output();
    // Where it says the first such pet's feet are: on one of the tops, where a whole pet shows, looked
    // for in the rows right above its feet alone: its bubble or the first-run hint stand higher and
    // may be wider than any box around the pet, and a pet that lay down to nap there is low.
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(said.c_str() + said.find(" at ") + 4, "%d %d", &x, &y), 2) << said;
    const auto ledge = std::ranges::find_if(ledges, [&](const QRect& top) {
        return top.left() <= x && x <= top.right() && std::abs(y - top.bottom()) <= 8;
    });
    ASSERT_NE(ledge, ledges.end()) << said << " on none of the window tops";
    const QRect feet(x - 60, ledge->bottom() - 35, 120, 36);
    EXPECT_TRUE(waitForScreen("4-on-a-window", [&](const QImage& shot) {
        const auto pet = screenPets.widestFigure(shot, feet);
        return pet && pet->width() >= 20 && pet->height() >= 20 && pet->bottom() >= ledge->bottom() - 5;
    })) << said;
    verb({"hold", "off"});
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The compositor stops while Kobble runs: the overlays leave the screen rather than turn it black,
// the log says why once, and the pets come back with the compositor.
TEST_F(KobbleDesktop, whenTheCompositorStopsTheOverlaysGoUntilItReturns) {
    Home home;
    Kobble kobble(home, "compositor");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("5-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    ASSERT_TRUE(desktop->stopCompositor());
    const bool cleared = waitForScreen("6-no-compositor", [&](const QImage& shot) { return drawnPixels(shot, screen()) == 0; });
    const bool back = desktop->startCompositor() &&
                      waitForScreen("7-compositor-back", [&](const QImage& shot) {
                          // The pets, on the desktop as it was: a black screen would count as drawn.
                          const QRect sky(0, 0, screen().width(), screen().height() - 200);
                          return petsShown(shot, bottom()) && drawnPixels(shot, sky) == 0;
                      });
    EXPECT_TRUE(cleared) << "the screen stayed covered without a compositor";
    EXPECT_TRUE(back) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    const std::string log = home.diagnosticsLog();
    const auto said = log.find("No compositing manager is running");
    EXPECT_NE(said, std::string::npos) << log;
    EXPECT_EQ(log.find("No compositing manager is running", said + 1), std::string::npos) << "said once: " << log;
}

TEST_F(KobbleDesktop, withoutACompositorKobbleSaysWhatIsMissingAndFails) {
    ASSERT_TRUE(desktop->stopCompositor());
    Home home;
    Program kobble(onPrivateBus({KOBBLE_BINARY}), home.environment(), home.root / "kobble.log");
    const auto status = kobble.waitForExit(startSeconds);
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_NE(kobble.output().find("needs a compositing manager"), std::string::npos) << kobble.output();
    EXPECT_TRUE(desktop->startCompositor());
}

// A window of the user's own under the overlays: a click beside the pets reaches it at once, as if
// Kobble were not there. (A click on a pet reaches Kobble: see the bubble test.)
// Pixels of the laser dot's red core in `area`.
int laserRed(const QImage& shot, const QRect& area) {
    int red = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), shot.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), shot.width() - 1); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return red;
}

// While Ctrl+Alt+J is held a red dot follows the pointer; letting go of the keys ends the game.
TEST_F(KobbleDesktop, holdingTheLaserKeysShowsTheDotUnderThePointer) {
    Home home;
    Kobble kobble(home, "laser");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("laser-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    const QRect aroundPointer(900 - 20, 500 - 20, 40, 40);
    ASSERT_TRUE(xdotool({"mousemove", "900", "500"}));
    ASSERT_TRUE(xdotool({"keydown", "ctrl+alt+j"}));
    const bool shown = pollUntil(
        [&] {
            return xdotool({"mousemove", "900", "500"}) &&
                   waitForScreen("laser-2-dot", [&](const QImage& shot) { return laserRed(shot, aroundPointer) > 20; }, patience);
        },
        startSeconds);
    const bool keysUp = xdotool({"keyup", "ctrl+alt+j"});
    ASSERT_TRUE(shown) << home.diagnosticsLog();
    ASSERT_TRUE(keysUp);
    EXPECT_TRUE(waitForScreen("laser-3-gone", [&](const QImage& shot) { return laserRed(shot, aroundPointer) == 0; }, patience))
        << "keys up ends the game";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aClickBesideThePetsReachesTheWindowBelow) {
    Home home;
    Kobble kobble(home, "click-through");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("19-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    // Another program's window in the middle of the pets' monitor, well above the floor; xev
    // writes down every button press it is given.
    const QRect client(760, 300, 400, 300);
    const std::string geometry = std::to_string(client.width()) + "x" + std::to_string(client.height()) + "+" +
                                 std::to_string(client.x()) + "+" + std::to_string(client.y());
    Program xev({"xev", "-name", "Clicked", "-geometry", geometry, "-event", "button"}, {}, home.root / "xev.log");
    ASSERT_NE(windowNamed(*desktop, "Clicked"), XCB_NONE) << xev.output();
    const QPoint at = client.center();
    ASSERT_TRUE(waitForScreen("20-a-window-under-the-overlay",
                              [&](const QImage& shot) { return screenPets.drawn(shot, at); }))
        << "the window never showed";

    EXPECT_TRUE(press([&] { return QRect(at, QSize(1, 1)); },
                      [&] { return xev.output().find("ButtonPress") != std::string::npos; }))
        << "the click never reached the window: " << xev.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, studioModeFromTheCommandLineCoversTheDesktopAndGoesAgain) {
    BusRun run("studio");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "studio-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const QRect sky(0, 0, screen().width(), screen().height() / 3); // above the countdown and the pets
    const int skyPixels = sky.width() * sky.height();

    const auto [unknown, named] = verb({"studio", "beach"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("meadow, sunset"), std::string::npos) << named;
    const auto [on, said] = verb({"studio", "night"});
    ASSERT_EQ(on, 0) << said;
    EXPECT_NE(said.find("Studio mode on."), std::string::npos) << said;
    EXPECT_TRUE(waitForScreen("studio-2-night", [&](const QImage& shot) { return drawnPixels(shot, sky) > 0.95 * skyPixels; }))
        << "the backdrop hides the desktop";
    // The backdrop takes the pointer where the desktop was; a click on it says how to leave.
    // The hint passes on the stage's time: the held stage is stepped on until it shows.
    ASSERT_EQ(verb({"hold"}).first, 0);
    // The hint's dark capsule, centred near the top of the monitor under the pointer.
    const auto capsule = [](const QImage& shot) {
        int ink = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 660; x < 1260; ++x) ink += shot.pixel(x, y) == qRgb(0x24, 0x1F, 0x2B) ? 1 : 0;
        return ink;
    };
    const QPoint backdrop(screen().width() / 4, screen().height() / 2);
    EXPECT_TRUE(press([&] { return QRect(backdrop, QSize(1, 1)); },
                      [&] { return steppedToScreen(verb, "studio-3-hint", [&](const QImage& shot) { return capsule(shot) > 1000; }); }))
        << "no hint over the backdrop's top";
    verb({"hold", "off"});

    const auto [off, gone] = verb({"studio"});
    ASSERT_EQ(off, 0) << gone;
    EXPECT_NE(gone.find("Studio mode off."), std::string::npos) << gone;
    EXPECT_TRUE(waitForScreen("studio-4-off", [&](const QImage& shot) { return drawnPixels(shot, sky) < 0.01 * skyPixels; }))
        << "the desktop shows again";
    EXPECT_TRUE(pollUntil([&] { return !pointerTaken(); }, patience)) << "the pointer passes to the desktop again";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
