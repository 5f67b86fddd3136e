#include "e2e/fixtures/AccessibilityBus.hpp"
#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"
#include "e2e/fixtures/LogText.hpp"
#include "e2e/fixtures/OverlayCommits.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/ScreenPets.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"
#include "platform/wayland/fixtures/VirtualPointer.hpp"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegion>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <linux/input-event-codes.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// A bound on what a program does in its own time (start, answer, exit), never a wait: on a loaded
// machine, with the other desktop tests beside it, Kobble's start alone has taken over 15 s.
constexpr double exitSeconds = patience;

const std::string throughXWayland = "The pets are shown through XWayland: they walk the floors and the tops of X11 "
                                    "applications' windows only; windows of Wayland applications are not seen.";

const std::string byTheCompositor = "The pets are shown by the Wayland compositor, over every window: they walk the "
                                    "floors and the tops of its windows.";

const std::string noShortcutsPortal = "This Wayland desktop offers no shortcuts portal: the hot keys reach Kobble "
                                      "only while an X11 window has the keyboard";

// Whether the bottom rows of `shot` show more than the desktop's plain colour: pets on the floor.
bool petsOnTheFloor(const QImage& shot) {
    if (shot.isNull()) return false;
    const QRgb desktop = shot.pixel(0, 0);
    int drawn = 0;
    for (int y = shot.height() - 80; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) drawn += shot.pixel(x, y) != desktop;
    return drawn > 500;
}

// Kobble started as a user of a Wayland desktop starts it (sway on its headless backend, with
// XWayland), on a session bus of its own, with no Qt platform named.
class KobbleOnWayland : public ::testing::Test {
protected:
    void SetUp() override {
        sway = platform::test::SwayDesktop::start();
        if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
        ASSERT_TRUE(pollUntil([&] { return bus.output().find('\n') != std::string::npos; }, exitSeconds))
            << "dbus-daemon did not start";
        // CTest names a Qt platform for every test; Kobble is to choose its own.
        for (const std::string& variable : home.environment()) {
            if (!variable.starts_with("QT_QPA_PLATFORM=")) session.push_back(variable);
        }
        const std::string busAddress = bus.output().substr(0, bus.output().find('\n'));
        session.insert(session.end(), {"QT_QPA_PLATFORM=", "DBUS_SESSION_BUS_ADDRESS=" + busAddress,
                                       "WAYLAND_DISPLAY=" + sway->waylandDisplay(), "XDG_SESSION_TYPE=wayland"});
    }

    // What the compositor shows, as grim takes it (kept in the tests' output to look at); a null
    // image when grim fails.
    QImage screenshot(const std::string& name) const {
        const fs::path folder = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
        fs::create_directories(folder);
        Program grim({"grim", (folder / name).string()}, {"WAYLAND_DISPLAY=" + sway->waylandDisplay()},
                     home.root / "grim.log");
        return grim.waitForExit(exitSeconds) == 0 ? QImage(QString::fromStdString((folder / name).string())) : QImage();
    }

    // What `kobble status` answers in `environment`; empty while no Kobble answers.
    std::string status(const std::vector<std::string>& environment) const {
        Program verb({KOBBLE_BINARY, "status"}, environment, home.root / "status.log");
        return verb.waitForExit(exitSeconds) == 0 ? verb.output() : std::string();
    }

    // Waits for a started Kobble's first answer to `kobble status`, then for its first pet drawn.
    void waitForPets(const Program& kobble, const std::vector<std::string>& environment, const std::string& says) {
        std::string answer;
        ASSERT_TRUE(pollUntil([&] { return !(answer = status(environment)).empty(); }, exitSeconds)) << kobble.output();
        EXPECT_EQ(answer, says + "\n");
        ASSERT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("First pet shown") != std::string::npos; },
                              exitSeconds))
            << "the pets' overlays never drew:\n"
            << home.diagnosticsLog();
        EXPECT_EQ(occurrences(home.diagnosticsLog(), says), 1u) << home.diagnosticsLog();
    }

    // What `kobble signals` answers in `environment`; empty while no Kobble answers.
    std::string signalsSeen(const std::vector<std::string>& environment) const {
        Program verb({KOBBLE_BINARY, "signals"}, environment, home.root / "signals.log");
        return verb.waitForExit(exitSeconds) == 0 ? verb.output() : std::string();
    }
    // The seconds since the last input that `kobble signals` tells; -1 while it tells none.
    double idleSeconds(const std::vector<std::string>& environment) const {
        const std::string said = signalsSeen(environment);
        const std::string key = "\"idleSeconds\": ";
        const auto at = said.find(key);
        if (at == std::string::npos) return -1;
        try {
            return std::stod(said.substr(at + key.size()));
        } catch (const std::exception&) {
            return -1;
        }
    }

    // `kobble debug WORDS` said to the running Kobble; whether it was taken.
    bool debug(const std::vector<std::string>& environment, const std::vector<std::string>& words) const {
        std::vector<std::string> arguments{KOBBLE_BINARY, "debug"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        Program verb(std::move(arguments), environment, home.root / "debug.log");
        return verb.waitForExit(exitSeconds) == 0;
    }

    // What `kobble debug WORDS` answers; empty when it was refused.
    std::string debugAnswer(const std::vector<std::string>& environment, const std::vector<std::string>& words) const {
        std::vector<std::string> arguments{KOBBLE_BINARY, "debug"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        Program verb(std::move(arguments), environment, home.root / "debug.log");
        return verb.waitForExit(exitSeconds) == 0 ? verb.output() : std::string();
    }

    std::vector<std::string> with(const std::vector<std::string>& more) const {
        std::vector<std::string> environment = session;
        environment.insert(environment.end(), more.begin(), more.end());
        return environment;
    }

    std::unique_ptr<platform::test::SwayDesktop> sway;
    Home home;
    Program bus{{"dbus-daemon", "--session", "--nofork", "--print-address=1"}, {}, home.root / "bus.log"};
    // Without DISPLAY: each test says whether XWayland's is set.
    std::vector<std::string> session;
};

TEST_F(KobbleOnWayland, ThePetsAreShownThroughXWaylandWhichKobbleSaysOnce) {
    // sway offers the layer shell too, which Kobble would choose by itself.
    const auto environment = with({"DISPLAY=" + sway->xDisplay(), "KOBBLE_STAGE=x11"});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, throughXWayland));
    EXPECT_EQ(status(environment), throughXWayland + "\n");
    // No shortcuts portal answers on this bus: the hot keys are grabbed on XWayland, said once.
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find(noShortcutsPortal) != std::string::npos; },
                          exitSeconds));
    // Drawn over the desktop by the compositor: the pets stand on the output's floor.
    const auto shot = [&] { return screenshot("xwayland-pets.png"); };
    EXPECT_TRUE(pollUntil([&] { return petsOnTheFloor(shot()); }, exitSeconds)) << "see xwayland-pets.png";
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
    EXPECT_EQ(occurrences(home.diagnosticsLog(), noShortcutsPortal), 1u) << home.diagnosticsLog();
}

// With the pets shown through XWayland, whose X server tells no idle time, how long the seat has
// been still comes from the compositor: `kobble signals` sees it grow while nothing moves, and a
// pointer moving starts it again.
TEST_F(KobbleOnWayland, TheTimeSinceTheLastInputComesFromTheCompositor) {
    const auto environment = with({"DISPLAY=" + sway->xDisplay(), "KOBBLE_STAGE=x11"});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, throughXWayland));
    double still = 0;
    ASSERT_TRUE(pollUntil([&] { return (still = idleSeconds(environment)) >= 2; }, exitSeconds))
        << signalsSeen(environment) << home.diagnosticsLog();
    const auto mouse = platform::test::VirtualPointer::plugIn(sway->waylandDisplay(), {1280, 720});
    ASSERT_TRUE(mouse) << "sway offers no virtual pointer";
    int moves = 0;
    EXPECT_TRUE(pollUntil(
        [&] {
            mouse->moveTo({640 + moves++ % 2, 360});
            return idleSeconds(environment) < still;
        },
        exitSeconds))
        << signalsSeen(environment);
    EXPECT_EQ(home.diagnosticsLog().find("tell idle time"), std::string::npos) << home.diagnosticsLog();
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
}

TEST_F(KobbleOnWayland, WhereNoStageWorksKobbleNamesWhatIsMissingAndFails) {
    struct Case {
        std::vector<std::string> environment;
        std::string names;
    };
    const Case cases[] = {
        {{"KOBBLE_STAGE=x11"}, "XWayland is not running (DISPLAY is not set)"},
        {{"DISPLAY=" + sway->xDisplay(), "KOBBLE_STAGE=xorg"}, "KOBBLE_STAGE is x11 or wayland"},
    };
    for (const Case& c : cases) {
        Program kobble({KOBBLE_BINARY}, with(c.environment), home.root / "kobble.log");
        EXPECT_EQ(kobble.waitForExit(exitSeconds), 1) << c.names << ": " << kobble.output();
        EXPECT_NE(kobble.output().find(c.names), std::string::npos) << kobble.output();
    }
}

// Whether sway gave the keyboard focus to the window titled `title`.
bool focused(const platform::test::SwayDesktop& sway, const std::string& title) {
    return sway.windowTitled(title).value("focused").toBool();
}

// A terminal floated at `frame` by the test desktop's rules, once sway has put it there.
std::unique_ptr<Program> terminalAt(const platform::test::SwayDesktop& sway, const Home& home,
                                    const std::string& title, QRect frame) {
    auto terminal = std::make_unique<Program>(
        std::vector<std::string>{"foot", "--title=" + title, "--window-size-pixels=400x200", "cat"},
        std::vector<std::string>{"WAYLAND_DISPLAY=" + sway.waylandDisplay(),
                                 "XDG_RUNTIME_DIR=" + (home.root / "runtime").string()},
        home.root / (title + ".log"));
    const std::string criteria = "'[title=\"" + title + "\"]' ";
    const std::string place = "resize set " + std::to_string(frame.width()) + " " + std::to_string(frame.height()) +
                              ", move position " + std::to_string(frame.x()) + " " + std::to_string(frame.y());
    if (!pollUntil([&] { return !sway.message(criteria + place).empty(); }, exitSeconds)) return nullptr;
    return terminal;
}

// Kobble on the compositor's own layer shell, as it chooses by itself on sway: the pets drawn
// over the windows, the clicks beside them reaching the window below, a pet carried off by the
// mouse and let fall onto a window's top, and the household saved at the end.
TEST_F(KobbleOnWayland, ThePetsAreDrawnByTheCompositorAndLetClicksBesideThemThrough) {
    const auto environment = with({"DISPLAY=" + sway->xDisplay(), "SWAYSOCK=" + sway->swaySocket()});
    const auto below = terminalAt(*sway, home, "kobble-test-below", QRect(440, 200, 400, 200));
    ASSERT_TRUE(below) << "sway never placed the terminal";
    // Opened last, it has the focus.
    const auto aside = terminalAt(*sway, home, "kobble-test-aside", QRect(950, 50, 300, 200));
    ASSERT_TRUE(aside);
    ASSERT_TRUE(pollUntil([&] { return focused(*sway, "kobble-test-aside"); }, exitSeconds));

    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, byTheCompositor));

    // Drawn by the compositor over the desktop: the pets stand on the output's floor.
    QImage shot;
    const auto shows = [&](const std::string& name, const auto& seen, double seconds = exitSeconds) {
        return pollUntil([&] { return seen(shot = screenshot(name)); }, seconds);
    };
    ASSERT_TRUE(shows("layer-shell-pets.png", petsOnTheFloor)) << "see layer-shell-pets.png";
    const ScreenPets screenPets(shot.pixel(0, 0));

    // A click beside the pets, on the terminal below, reaches it.
    const auto mouse = platform::test::VirtualPointer::plugIn(sway->waylandDisplay(), shot.size());
    ASSERT_TRUE(mouse) << "sway offers no virtual pointer";
    mouse->moveTo({640, 320});
    mouse->press(BTN_LEFT);
    mouse->release(BTN_LEFT);
    EXPECT_TRUE(pollUntil([&] { return focused(*sway, "kobble-test-below"); }, exitSeconds))
        << "the click never reached the terminal";

    // A pet pressed on follows the mouse up over the terminal, where no pet took clicks before:
    // the press keeps the pointer on the overlay. Let go there, it lands on the terminal's top,
    // which sway's tree told Kobble of. The stage is held from the screenshot that finds the pet to
    // the press, so the pet cannot walk off in between.
    const QRect floor(0, shot.height() - 120, shot.width(), 120);
    const QPoint overTheTerminal(640, 110);
    const QRect air(overTheTerminal - QPoint(70, 70), QSize(140, 140));
    // A figure of a pet's size, not the pointer's, wholly in `area`.
    const auto petIn = [&](const QImage& now, const QRect& area) -> std::optional<QRect> {
        const auto figure = screenPets.widestFigure(now, area);
        if (figure && figure->width() >= 30 && figure->height() >= 30) return figure;
        return std::nullopt;
    };
    const auto carryAPet = [&] {
        if (!debug(environment, {"hold"})) return false;
        const auto pet = screenPets.widestFigure(shot = screenshot("layer-shell-standing.png"), floor);
        if (!pet || pet->width() < 30) return debug(environment, {"hold", "off"}), false;
        const QPoint grip = pet->center();
        mouse->moveTo(grip);
        mouse->press(BTN_LEFT);
        // The carry itself runs on the stage's time, which measures a throw.
        if (!debug(environment, {"hold", "off"})) return false;
        for (int step = 1; step <= 8; ++step) mouse->moveTo(grip + (overTheTerminal - grip) * step / 8);
        // Once it is seen held up there, the last move has reached the stage; its time then moves
        // on past what a throw is measured over, so that letting go drops the pet rather than
        // throwing it, however late the stage took the moves on a busy machine.
        const auto held = [&](const QImage& now) { return petIn(now, air).has_value(); };
        if (shows("layer-shell-carried.png", held) && debug(environment, {"move-on", "1"})) return true;
        mouse->release(BTN_LEFT);
        return false;
    };
    ASSERT_TRUE(pollUntil(carryAPet, 4 * exitSeconds)) << "see layer-shell-carried.png";
    mouse->release(BTN_LEFT);
    mouse->moveTo({100, 100});
    // Right above the terminal's top, which is the band's bottom: the pet whole in it, and room
    // for what it may say on landing.
    const QRect ledge(440, 20, 400, 180);
    EXPECT_TRUE(shows("layer-shell-on-the-terminal.png", [&](const QImage& now) {
        const auto pet = petIn(now, ledge);
        return pet && pet->bottom() >= ledge.bottom() - 5;
    })) << "see layer-shell-on-the-terminal.png";

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
    EXPECT_TRUE(home.diagnosticsLog().ends_with(" quit\n")) << home.diagnosticsLog();
    EXPECT_GE(home.storedHousehold().size(), 2u) << "the household and its pets, saved";
}

// On the layer shell the compositor sets the pace and is given only what changed: no picture is
// committed before it drew the last, while nothing on the stage moves nothing is committed however
// many frames the stage runs, and a change goes out damaging only where the screen changed.
TEST_F(KobbleOnWayland, TheOverlayCommitsOnlyWhatChangedAtTheCompositorsPace) {
    const auto environment = with({"DISPLAY=" + sway->xDisplay(), "SWAYSOCK=" + sway->swaySocket()});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, byTheCompositor));
    std::optional<OverlayCommits> told;
    const auto ask = [&] { return (told = overlayCommitsIn(debugAnswer(environment, {"commits"}))).has_value(); };
    const auto framesRun = [&] { return framesRunIn(debugAnswer(environment, {"frames"})); };

    // An output slower than the stage's frames: the pets walking in change every frame, and the
    // compositor draws a third of them.
    ASSERT_FALSE(sway->message("output HEADLESS-1 mode 1280x720@20Hz").empty());
    ASSERT_TRUE(ask()) << debugAnswer(environment, {"commits"});
    const OverlayCommits walking = *told;
    ASSERT_TRUE(pollUntil([&] { return ask() && told->pictures >= walking.pictures + 30; }, exitSeconds))
        << debugAnswer(environment, {"commits"});
    EXPECT_LE(told->pictures - walking.pictures, told->drawn - walking.drawn + 1)
        << "pictures committed before the compositor drew the last";

    // Held, the stage goes on running frames with nothing in them: once the last change has gone
    // out, no commit follows.
    ASSERT_TRUE(debug(environment, {"hold"}));
    QRegion damaged;
    // Whether, over `frames` more frames of the stage, nothing was committed; the damage sent
    // meanwhile is added to `damaged`.
    const auto stillOver = [&](long frames) {
        const long from = framesRun();
        if (!ask()) return false;
        const OverlayCommits before = *told;
        damaged += before.damaged;
        if (!pollUntil([&] { return framesRun() >= from + frames; }, exitSeconds) || !ask()) return false;
        damaged += told->damaged;
        return told->commits == before.commits;
    };
    ASSERT_TRUE(pollUntil([&] { return stillOver(5); }, exitSeconds)) << debugAnswer(environment, {"commits"});
    const long resting = told->commits;
    EXPECT_TRUE(stillOver(30)) << told->commits - resting << " commits while nothing moved";

    // The stage's time moved on: what moved is committed, and damaged only where the screen changed.
    const QImage before = screenshot("layer-shell-held.png");
    ASSERT_FALSE(before.isNull());
    damaged = QRegion();
    ASSERT_TRUE(pollUntil([&] { return debug(environment, {"move-on", "0.25"}) && ask() && told->pictures > 0 &&
                                       (damaged += told->damaged, !damaged.isEmpty()); },
                          exitSeconds));
    ASSERT_TRUE(pollUntil([&] { return stillOver(5); }, exitSeconds));
    const QImage after = screenshot("layer-shell-moved.png");
    ASSERT_FALSE(after.isNull());
    QRect changed;
    long outsideTheDamage = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            changed |= QRect(x, y, 1, 1);
            outsideTheDamage += !damaged.contains(QPoint(x, y));
        }
    }
    ASSERT_FALSE(changed.isEmpty()) << "see layer-shell-held.png and layer-shell-moved.png";
    EXPECT_EQ(outsideTheDamage, 0) << "see layer-shell-held.png and layer-shell-moved.png";
    // Pictures are damaged whole, clear margins and all, and no more.
    const QRect around = changed.adjusted(-24, -24, 24, 24);
    EXPECT_TRUE((damaged - around).isEmpty()) << "damage beyond the change: " << damaged.boundingRect().x() << " "
                                              << damaged.boundingRect().y() << " " << damaged.boundingRect().width()
                                              << "x" << damaged.boundingRect().height();
    const long damagedPixels = pixelsIn(damaged);
    // A quarter of a second's walk of the household's few pets: nowhere near the whole output.
    EXPECT_LT(damagedPixels, long(after.width()) * after.height() / 4);

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
}

// The panel opened with `kobble panel` on the layer-shell route: sway floats it at its own size
// rather than tiling it over the whole output, in the output's top-right corner as on X11 rather
// than where sway would centre it, and the pets stay behind it.
TEST_F(KobbleOnWayland, ThePanelFloatsAtItsOwnSizeInTheTopRightCornerOverThePets) {
    const auto environment = with({"DISPLAY=" + sway->xDisplay(), "SWAYSOCK=" + sway->swaySocket()});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, byTheCompositor));
    Program verb({KOBBLE_BINARY, "panel"}, environment, home.root / "panel.log");
    ASSERT_EQ(verb.waitForExit(exitSeconds), 0) << verb.output();

    QJsonObject panel;
    const auto mapped = [&] {
        panel = sway->windowTitled("Kobble");
        return panel.value("rect").toObject().value("height").toInt() > 0;
    };
    ASSERT_TRUE(pollUntil(mapped, exitSeconds)) << sway->message("-t get_tree");
    // Its right edge on the output's, its top on the output's top, within a border's width.
    const auto cornered = [&] {
        panel = sway->windowTitled("Kobble");
        const QJsonObject at = panel.value("rect").toObject();
        return at.value("x").toInt() + at.value("width").toInt() >= 1280 - 4 && at.value("y").toInt() <= 4;
    };
    EXPECT_TRUE(pollUntil(cornered, exitSeconds)) << sway->message("-t get_tree");
    const QJsonObject rect = panel.value("rect").toObject();
    EXPECT_EQ(panel.value("type").toString(), "floating_con") << sway->message("-t get_tree");
    EXPECT_EQ(rect.value("width").toInt(), 580);
    const QRect frame(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                      rect.value("height").toInt());
    // Sway tells Kobble where its panel stands: the pets keep off the floor beneath it.
    const QRect beneath(frame.left() + 40, frame.bottom() + 1, frame.width() - 80, 720 - frame.bottom() - 1);
    ASSERT_GE(beneath.height(), 8) << "the panel reaches the floor";
    QImage shot = screenshot("layer-shell-panel.png");
    const ScreenPets screenPets(shot.pixel(0, 0));
    EXPECT_TRUE(pollUntil(
        [&] { return screenPets.drawnPixels(shot = screenshot("layer-shell-panel.png"), beneath) == 0; },
        exitSeconds))
        << "see layer-shell-panel.png";

    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
}

// The top of the usable area sway gives workspaces on the test's output, as `get_workspaces`
// tells it; none before sway answers.
std::optional<int> workspaceTop(const platform::test::SwayDesktop& sway) {
    const QJsonDocument spaces = QJsonDocument::fromJson(QByteArray::fromStdString(sway.message("-t get_workspaces")));
    if (!spaces.isArray() || spaces.array().isEmpty()) return std::nullopt;
    return spaces.array().first().toObject().value("rect").toObject().value("y").toInt();
}

// Kobble on the layer shell, where the pets' overlay stands above every window, with the panel
// opened by `kobble panel` and a card said from the command line meanwhile.
class PanelAndCardOnWayland : public KobbleOnWayland {
protected:
    // The panel hangs from `barTop`, the top of what the bars leave, and the card comes to rest on
    // its left, below any bar, never under or over the panel, which stays open; `shot` keeps the
    // screen as the card rests.
    void panelAndCard(int barTop, const std::string& shot) {
        auto preferences = walkedInCards();
        preferences.update("build", [](helpers::HelperSetting& s) {
            s.on = true;
            s.delivery = helpers::DeliveryStyle::runIn; // it stays until closed, however long the look takes
        });
        ASSERT_TRUE(storeHelperPreferences(home, preferences));
        const auto environment = with({"DISPLAY=" + sway->xDisplay(), "SWAYSOCK=" + sway->swaySocket()});
        const auto said = [&](std::vector<std::string> words) {
            words.insert(words.begin(), KOBBLE_BINARY);
            Program verb(std::move(words), environment, home.root / "verb.log");
            return std::pair{verb.waitForExit(exitSeconds), verb.output()};
        };
        Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
        ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, byTheCompositor));
        ASSERT_EQ(said({"panel"}).first, 0);
        QRect frame;
        const auto placed = [&] {
            const QJsonObject at = sway->windowTitled("Kobble").value("rect").toObject();
            frame = QRect(at.value("x").toInt(), at.value("y").toInt(), at.value("width").toInt(), at.value("height").toInt());
            return frame.height() > 0 && frame.right() >= 1280 - 5 && frame.top() >= barTop && frame.top() <= barTop + 4;
        };
        EXPECT_TRUE(pollUntil(placed, exitSeconds)) << "the panel at " << describe(frame) << "; " << sway->message("-t get_tree");
        EXPECT_LE(frame.bottom(), 720) << "the panel reaches past the output's foot";

        const auto [status, answer] = said({"say", "The kettle has boiled"});
        ASSERT_EQ(status, 0) << answer;
        std::string told;
        std::optional<QRect> card;
        ASSERT_TRUE(pollUntil([&] { return (card = restingBounds(told = said({"debug", "helper-card"}).second)).has_value(); },
                              exitSeconds))
            << told;
        (void)screenshot(shot);
        EXPECT_LT(card->right(), frame.left()) << "the card at " << describe(*card) << ", the panel at " << describe(frame)
                                               << "; see " << shot;
        EXPECT_GE(card->top(), barTop) << "the card at " << describe(*card) << " rests over the bar; see " << shot;
        EXPECT_GT(card->left(), 0);
        EXPECT_GT(sway->windowTitled("Kobble").value("rect").toObject().value("height").toInt(), 0) << "the panel stayed open";
        kill(kobble.pid(), SIGTERM);
        EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
    }
};

TEST_F(PanelAndCardOnWayland, ACardSaidWhileThePanelIsOpenStandsBesideIt) { panelAndCard(0, "layer-shell-card-beside.png"); }

// Waybar reserving the output's top 26 pixels before Kobble starts: the panel hangs below it
// rather than under it, and the card rests below it rather than over it.
TEST_F(PanelAndCardOnWayland, ThePanelAndTheCardKeepBelowTheBar) {
    const fs::path bar = home.root / "bar";
    fs::create_directories(bar);
    std::ofstream(bar / "config") << R"({"layer": "top", "position": "top", "height": 26, "exclusive": true,)"
                                     R"( "modules-left": [], "modules-center": [], "modules-right": []})";
    std::ofstream(bar / "style.css") << "window#waybar { background: #202020; }\n";
    Program waybar({"waybar", "-c", (bar / "config").string(), "-s", (bar / "style.css").string()},
                   {"WAYLAND_DISPLAY=" + sway->waylandDisplay(), "XDG_RUNTIME_DIR=" + (home.root / "runtime").string()},
                   home.root / "waybar.log");
    ASSERT_TRUE(pollUntil([&] { return workspaceTop(*sway) == 26; }, exitSeconds))
        << "the bar never reserved its edge: " << sway->message("-t get_workspaces") << waybar.output();
    panelAndCard(26, "layer-shell-below-the-bar.png");
    kill(waybar.pid(), SIGTERM);
    waybar.waitForExit(exitSeconds);
}

// The stage of a Wayland desktop Kobble may show its pets on: the compositor's layer shell, or
// XWayland, where its overlays show through small windows of their own (tiles).
struct WaylandStage {
    std::string name;
    bool layerShell;
    std::string says;
};
void PrintTo(const WaylandStage& stage, std::ostream* out) { *out << stage.name; }
const WaylandStage waylandStages[] = {{"layer-shell", true, byTheCompositor}, {"xwayland", false, throughXWayland}};

class PetsOnWayland : public KobbleOnWayland {
protected:
    std::vector<std::string> on(const WaylandStage& stage, std::vector<std::string> more) const {
        more.push_back("DISPLAY=" + sway->xDisplay());
        more.push_back(stage.layerShell ? "SWAYSOCK=" + sway->swaySocket() : "KOBBLE_STAGE=x11");
        return with(more);
    }
    std::string sessionBus() const {
        const auto found = std::ranges::find_if(session, [](const std::string& v) { return v.starts_with("DBUS_SESSION_BUS_ADDRESS="); });
        return found == session.end() ? std::string() : found->substr(found->find('=') + 1);
    }
    // Holds the stage once every pet has walked in onto the output, and tells them as `kobble
    // debug pets` did then; none when they never all came in.
    std::vector<ToldPet> heldOnceAllIn(const std::vector<std::string>& environment, std::string& said) const {
        const QRect output(0, 0, 1280, 720);
        std::vector<ToldPet> pets;
        const auto allIn = [&] {
            pets = petsTold(said = debugAnswer(environment, {"pets"}));
            return !pets.empty() && std::ranges::all_of(pets, [&](const ToldPet& p) {
                return p.bounds.left() >= 0 && p.bounds.right() < output.width() && output.contains(p.bounds.center());
            });
        };
        const bool held = pollUntil(
            [&] {
                if (!allIn() || !debug(environment, {"hold"})) return false;
                if (allIn()) return true;
                debug(environment, {"hold", "off"});
                return false;
            },
            4 * exitSeconds);
        return held ? pets : std::vector<ToldPet>{};
    }
};

// On the layer shell and through XWayland alike, a screen reader walking Kobble's tree over
// AT-SPI finds every pet by its name where the program says it stands.
class ReadAloudOnWayland : public PetsOnWayland, public ::testing::WithParamInterface<WaylandStage> {};

TEST_P(ReadAloudOnWayland, ScreenReadersFindEveryPetWhereItStands) {
    const WaylandStage& stage = GetParam();
    AccessibilityBus a11y(sessionBus(), home.root / "a11y");
    ASSERT_TRUE(a11y.ready()) << "the accessibility bus did not come up";
    const auto environment = on(stage, AccessibilityBus::environment());
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, stage.says));
    std::string said;
    const std::vector<ToldPet> pets = heldOnceAllIn(environment, said);
    ASSERT_FALSE(pets.empty()) << said;
    std::vector<const AccessibleNode*> images;
    const auto tree = a11y.treeOnce(
        kobble.pid(),
        [&](const AccessibleNode& read) {
            images = read.findAll([](const AccessibleNode& n) { return n.role == "image"; });
            return images.size() == pets.size();
        },
        exitSeconds);
    ASSERT_TRUE(tree) << "Kobble is not on the accessibility bus\n" << kobble.output();
    ASSERT_EQ(images.size(), pets.size()) << said << "\n" << describe(*tree);
    for (const ToldPet& pet : pets) {
        const auto read = std::ranges::find_if(images, [&](const AccessibleNode* n) { return n->name.starts_with(pet.name + ","); });
        ASSERT_NE(read, images.end()) << pet.name << "\n" << describe(*tree);
        ASSERT_TRUE((*read)->extents) << pet.name;
        EXPECT_TRUE(sameToAPixel(*(*read)->extents, pet.bounds))
            << pet.name << " read at " << describe(*(*read)->extents) << ", told at " << describe(pet.bounds);
    }
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
}

INSTANTIATE_TEST_SUITE_P(Stages, ReadAloudOnWayland, ::testing::ValuesIn(waylandStages),
                         [](const auto& info) { return info.param.name == "xwayland" ? "XWayland" : "LayerShell"; });

// At the scales a high-DPI desktop gives Qt's windows, and at none, the pets on either stage are
// drawn where the program says they stand, at their size.
class ScaledOnWayland : public PetsOnWayland,
                        public ::testing::WithParamInterface<std::tuple<WaylandStage, std::string>> {};

TEST_P(ScaledOnWayland, ThePetsStandWhereTheProgramSays) {
    const auto& [stage, scale] = GetParam();
    const std::string name = stage.name + "-scale-" + scale;
    const auto environment = on(stage, {"QT_SCALE_FACTOR=" + scale});
    Program kobble({KOBBLE_BINARY}, environment, home.root / "kobble.log");
    ASSERT_NO_FATAL_FAILURE(waitForPets(kobble, environment, stage.says));
    std::string said;
    const std::vector<ToldPet> pets = heldOnceAllIn(environment, said);
    ASSERT_FALSE(pets.empty()) << said;
    // Drawn across its bounds (a turtle is flat, so only its width tells); the compositor shows
    // the held stage a frame or two later.
    std::string missing;
    const auto allDrawn = [&](const QImage& shot) {
        missing.clear();
        if (shot.isNull()) return false;
        const ScreenPets drawn(shot.pixel(0, 0));
        for (const ToldPet& pet : pets) {
            const QRect there = pet.bounds & shot.rect();
            int columns = 0;
            for (int x = there.left(); x <= there.right(); ++x)
                columns += drawn.drawnPixels(shot, QRect(x, there.top(), 1, there.height())) > 0;
            if (columns < pet.bounds.width() / 2 || drawn.drawnPixels(shot, there) <= 100)
                missing += pet.name + " told at " + describe(pet.bounds) + ", " + std::to_string(columns) + " columns drawn; ";
        }
        return missing.empty();
    };
    EXPECT_TRUE(pollUntil([&] { return allDrawn(screenshot(name + ".png")); }, exitSeconds)) << missing << "see " << name;
    debug(environment, {"hold", "off"});
    kill(kobble.pid(), SIGTERM);
    EXPECT_EQ(kobble.waitForExit(exitSeconds), 0) << kobble.output();
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledOnWayland,
                         ::testing::Combine(::testing::ValuesIn(waylandStages), ::testing::Values("1", "1.25", "1.5", "2")),
                         [](const auto& info) {
                             std::string scale = std::get<1>(info.param);
                             std::ranges::replace(scale, '.', '_');
                             const bool xwayland = std::get<0>(info.param).name == "xwayland";
                             return std::string(xwayland ? "XWayland" : "LayerShell") + "At" + scale + "x";
                         });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
