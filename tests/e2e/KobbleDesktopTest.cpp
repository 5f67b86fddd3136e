#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/LoopbackService.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/SessionBus.hpp"
#include "e2e/fixtures/ScreenPets.hpp"
#include "e2e/fixtures/WindowSearch.hpp"
#include "brain/household/Household.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/BusMock.hpp"
#include "platform/signals/bus/fixtures/UPowerMock.hpp"
#include "platform/signals/fixtures/EdsHome.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"
#include "render/fixtures/PictureFile.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/scores/ScoresFeed.hpp"
#include "versiongate/fixtures/StatusSigner.hpp"

#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// The desktop's own colour: wherever the overlays are transparent the screen shows exactly this.
constexpr QRgb desktopColour = 0xff2d5e73;
constexpr double startSeconds = patience;
// The full bake contest, 112 show seconds, at speed 4, with room for a machine loaded on every core.
constexpr double kBakeAtSpeedFour = 2 * patience;

fs::path artifacts() {
    const fs::path folder = fs::path(KOBBLE_TEST_OUTPUT_DIR) / "e2e";
    fs::create_directories(folder);
    return folder;
}

std::vector<std::string> joined(std::vector<std::string> environment, const std::vector<std::string>& more,
                                const std::string& sessionBus) {
    environment.insert(environment.end(), more.begin(), more.end());
    if (!sessionBus.empty()) environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus);
    return environment;
}

// `kobble WORDS...` as a user types it in a terminal of the running instance's session: the exit
// status and what it printed. `leading` words go before every call's own.
auto typedVerbs(const Home& home, const std::string& sessionBus, std::vector<std::string> leading = {}) {
    leading.insert(leading.begin(), KOBBLE_BINARY);
    return [environment = joined(home.environment(), {}, sessionBus), log = home.root / "verb.log",
            leading](std::vector<std::string> words) {
        words.insert(words.begin(), leading.begin(), leading.end());
        Program run(std::move(words), environment, log);
        return std::pair{run.waitForExit(startSeconds), run.output()};
    };
}

// Holds the stage (`kobble debug hold`) once `ready` finds it as a test needs it, looking until
// `seconds` have passed, and looks again once it is held, since it may have moved on in between;
// it stays held after the look that found it so, so that what the test acts on stands still until
// the test lets it go (`hold off`). Nothing ends by itself while it is held, so a test's click or
// key does not race the stage's own timing.
template <class Verb, class Ready>
bool holdOnceReady(const Verb& verb, Ready ready, double seconds) {
    return pollUntil(
        [&] {
            if (!ready() || verb({"hold"}).first != 0) return false;
            if (ready()) return true;
            verb({"hold", "off"});
            return false;
        },
        seconds);
}

// A verb said until the stage takes it, as one that needs pets in view is once they have walked
// in (`kobble debug chase TRICK`, `opp KIND TRICK`): whether it was taken, and what it said last.
template <class Verb>
std::pair<bool, std::string> takenOnceInView(const Verb& verb, const std::vector<std::string>& words) {
    std::string said;
    const bool taken = pollUntil(
        [&] {
            const auto answer = verb(words);
            said = answer.second;
            return answer.first == 0;
        },
        startSeconds);
    return {taken, said};
}

// Kobble as a user starts it: its own binary on a private session bus, with the user's folders.
// A test that talks to it gives the session bus's address, and any other environment it needs.
struct Kobble {
    Program session;
    pid_t pid;

    // `onboarding`: a first run shows the onboarding window, as a new user's does.
    Kobble(const Home& home, const std::string& name, const std::string& sessionBus = {},
           const std::vector<std::string>& environment = {}, bool onboarding = false)
        : session(sessionBus.empty() ? onPrivateBus({KOBBLE_BINARY})
                                     : std::vector<std::string>{KOBBLE_BINARY},
                  joined(home.environment(onboarding), environment, sessionBus), home.root / (name + ".log")),
          pid(sessionBus.empty() ? session.child("kobble", startSeconds) : session.pid()) {}
    // A run a failed check left behind goes with its session.
    ~Kobble() {
        if (pid > 0 && !session.waitForExit(0)) kill(pid, SIGKILL);
    }

    // SIGTERM, as a session ending sends it: Kobble saves and quits with the status it ends with.
    std::optional<int> terminate() {
        if (pid > 0) kill(pid, SIGTERM);
        return session.waitForExit(startSeconds);
    }
};

// Kobble started on a session bus of its own, as a user's session runs it: what the tests that
// speak to it from the command line start from.
::testing::AssertionResult storeHelperPreferences(const Home& home, const helpers::HelperPreferences& preferences);

struct BusRun {
    platform::test::PrivateBus session;
    Home home;
    std::string sessionBus;
    Kobble kobble;

    explicit BusRun(const std::string& name)
        : sessionBus(session.address().toStdString()), kobble(home, name, sessionBus) {}
    // With the helpers set up so before Kobble starts; a set-up not stored ends the test.
    // `settings`: the stored settings record, when the run needs some.
    BusRun(const std::string& name, const helpers::HelperPreferences& preferences,
           const std::vector<std::string>& environment = {}, const std::optional<std::string>& settings = {})
        : sessionBus(storedFirst(home, preferences, settings, session.address().toStdString())),
          kobble(home, name, sessionBus, environment) {}

private:
    static std::string storedFirst(const Home& home, const helpers::HelperPreferences& preferences,
                                   const std::optional<std::string>& settings, std::string bus) {
        if (const auto stored = storeHelperPreferences(home, preferences); !stored) throw std::runtime_error(stored.message());
        if (settings) {
            auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
            if (!db || !(*db)->setValue(*settings, "settings")) throw std::runtime_error("the settings were not stored");
        }
        return bus;
    }
};

void paintDesktop(XDesktop& desktop, QRgb colour) {
    platform::XcbConnection& x = desktop.connection();
    xcb_connection_t* c = x.get();
    // Compositors paint the root pixmap the desktop names (as xsetroot and wallpaper setters do).
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, x.screen()->root_depth, pixmap, x.root(), 1, 1);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const std::uint32_t pixel = colour & 0xffffff;
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t dot{0, 0, 1, 1};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &dot);
    for (const std::string name : {"_XROOTPMAP_ID", "_XSETROOT_ID"}) {
        auto atom = platform::xcbReply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str()), nullptr));
        if (atom) xcb_change_property(c, XCB_PROP_MODE_REPLACE, x.root(), atom->atom, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    }
    xcb_change_window_attributes(c, x.root(), XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, x.root(), 0, 0, 0, 0);
    xcb_flush(c);
}

const ScreenPets screenPets(desktopColour);

int drawnPixels(const QImage& shot, const QRect& area) { return screenPets.drawnPixels(shot, area); }

// Runs xdotool on the test's display; whether it did what it was asked.
bool xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Program run(std::move(arguments), {}, artifacts() / "xdotool.log");
    return run.waitForExit(startSeconds) == 0;
}

// The bounds of what is drawn in `area`; none when nothing is.
std::optional<QRect> drawnBounds(const QImage& shot, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screenPets.drawn(shot, {x, y})) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds.isNull() ? std::nullopt : std::optional(bounds);
}

// The helpers as a user may have set them: no quiet hours, since the test may run at night, and
// every card walked in.
helpers::HelperPreferences walkedInCards() {
    helpers::HelperPreferences preferences;
    preferences.quietHours = false;
    preferences.mixedDelivery = false;
    return preferences;
}

// Cards a pet runs in with, which stay until they are handled, whichever pet brings them; the
// battery's are brought by Tabs, who is out from the start (the battery's own pet waits at home).
helpers::HelperPreferences ranInBatteryCards() {
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.delivery = helpers::DeliveryStyle::runIn;
    preferences.update("batt", [](helpers::HelperSetting& setting) { setting.pet = "tabs"; });
    return preferences;
}

// Stores the helper set-up in the home's database before Kobble starts.
::testing::AssertionResult storeHelperPreferences(const Home& home, const helpers::HelperPreferences& preferences) {
    fs::create_directories(home.data());
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return ::testing::AssertionFailure() << db.error().describe();
    if (!(*db)->setValue(*preferences.encode(), helpers::HelperPreferences::storeKey))
        return ::testing::AssertionFailure() << "the helper preferences were not stored";
    return ::testing::AssertionSuccess();
}

// Whether the diagnostics log says `text`, once it has been written.
bool logSays(const Home& home, const std::string& text) {
    return pollUntil([&] { return home.diagnosticsLog().find(text) != std::string::npos; }, startSeconds);
}

// Where `kobble debug helper-card` says the card rests ("..., at rest at 1540 40 360x180, ..."),
// in desktop pixels; none while it still comes in.
std::optional<QRect> restingBounds(const std::string& said) {
    const std::string rest = "at rest at ";
    const auto at = said.find(rest);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream where(said.substr(at + rest.size()));
    int x = 0, y = 0, width = 0, height = 0;
    char by = 0;
    if (!(where >> x >> y >> width >> by >> height) || by != 'x') return std::nullopt;
    return QRect(x, y, width, height);
}

// Whether what the screen shows drawn matches the bounds the program gave: the card's shadow and
// rounding may reach a few pixels past them, or keep inside them.
bool sameBounds(const QRect& drawn, const QRect& told) {
    constexpr int slack = 12;
    return std::abs(drawn.left() - told.left()) <= slack && std::abs(drawn.top() - told.top()) <= slack &&
           std::abs(drawn.right() - told.right()) <= slack && std::abs(drawn.bottom() - told.bottom()) <= slack;
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + " " + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The menu cards' own fill.
constexpr QRgb menuFill = 0xffFFF8EC;

// Why the attempts at something failed, counted for the report.
struct Misses {
    std::map<std::string, int> counts;
    // Counts `why`; false, the attempt's result.
    bool operator()(const std::string& why) { return ++counts[why], false; }
    std::string report() const {
        std::string text;
        for (const auto& [why, count] : counts) text += why + ": " + std::to_string(count) + "\n";
        return text;
    }
};

class KobbleDesktop : public ::testing::Test {
public:
    // A screenshot as `name`, kept to show how the test saw the screen at this step.
    void keepScreen(const std::string& name) {
        render::test::savePicture(desktop->screenshot(), artifacts() / (name + ".png"));
    }

protected:
    void SetUp() override {
        desktop = XDesktop::shared(QSize(3840, 1080));
        if (!desktop) GTEST_SKIP() << "Xvfb is not installed";
        // Two monitors side by side, where the server takes them; one otherwise.
        auto name = [&](const char* text) {
            xcb_connection_t* c = desktop->connection().get();
            return platform::xcbReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(text)), text), nullptr))->atom;
        };
        desktop->setMonitor({.name = name("KOBBLE-LEFT"), .primary = 1, .width = 1920, .height = 1080,
                             .width_in_millimeters = 520, .height_in_millimeters = 290},
                            desktop->output());
        desktop->setMonitor({.name = name("KOBBLE-RIGHT"), .x = 1920, .width = 1920, .height = 1080,
                             .width_in_millimeters = 520, .height_in_millimeters = 290});
        paintDesktop(*desktop, desktopColour);
        ASSERT_TRUE(pollUntil([&] { return drawnPixels(desktop->screenshot(), bottom()) == 0; }, startSeconds))
            << "the compositor never showed the desktop's colour";
    }

    QRect screen() const { return QRect(QPoint(), desktop->screenSize()); }
    QRect bottom() const { return QRect(0, screen().height() - 200, screen().width(), 200); }
    // Where the pets stand: the screen's lowest strip, no taller than a pet.
    QRect floor() const { return QRect(0, screen().height() - 60, screen().width(), 60); }
    // The floor's lowest part, below the first-run hint that stands beside a pet at head height:
    // a figure found there is pets alone, and its middle is on one of them.
    QRect paws() const { return QRect(0, screen().height() - 24, screen().width(), 24); }

    // Whether a window takes the pointer where it now is: the overlays take it only over a pet.
    bool pointerTaken() {
        xcb_connection_t* c = desktop->connection().get();
        const auto pointer =
            platform::xcbReply(xcb_query_pointer_reply(c, xcb_query_pointer(c, desktop->connection().root()), nullptr));
        return pointer && pointer->child != XCB_NONE;
    }

    // The window that has the keyboard.
    xcb_window_t inputFocus() {
        xcb_connection_t* c = desktop->connection().get();
        const auto focus = platform::xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return focus ? focus->focus : XCB_NONE;
    }

    // Waits until the screen shows what `shows` looks for; keeps the last screenshot as `name`.
    bool waitForScreen(const std::string& name, const std::function<bool(const QImage&)>& shows,
                       double seconds = startSeconds) {
        QImage shot;
        const bool shown = pollUntil(
            [&] {
                shot = desktop->screenshot();
                return !shot.isNull() && shows(shot);
            },
            seconds);
        render::test::savePicture(shot, artifacts() / (name + ".png"));
        return shown;
    }

    // The run is on its bus and its pets stand on the floor; the screenshot is kept as `name`.
    ::testing::AssertionResult petsOut(BusRun& run, const std::string& name) {
        if (run.sessionBus.empty()) return ::testing::AssertionFailure() << "no session bus";
        if (run.kobble.pid <= 0) return ::testing::AssertionFailure() << run.kobble.session.output();
        if (!waitForScreen(name, [&](const QImage& shot) { return drawnPixels(shot, floor()) > 300; }))
            return ::testing::AssertionFailure() << run.kobble.session.output();
        return ::testing::AssertionSuccess();
    }

    // Cards come in at the top right of a display, where nothing else is drawn.
    QRect cardStrip() const { return QRect(0, 0, screen().width(), 420); }

    // Waits for the helper card the program says has slid and faded in (`kobble debug helper-card`,
    // asked through `debugVerb`), then for the screen to show it where it says; keeps the last
    // screenshot as `name` and in `shot`.
    template <class Verb>
    bool restingCard(const Verb& debugVerb, const std::string& name, QImage& shot) {
        std::optional<QRect> told;
        std::string said;
        if (!pollUntil([&] { return (told = restingBounds(said = debugVerb({"helper-card"}).second)).has_value(); },
                       patience)) {
            ADD_FAILURE() << "no card came to rest: " << said;
            return false;
        }
        std::optional<QRect> drawn;
        const bool shown = waitForScreen(name, [&](const QImage& now) {
            shot = now;
            // Looked for around where it was told only: a score bug or a name strip may show
            // elsewhere in the strip.
            drawn = drawnBounds(now, told->adjusted(-40, -40, 40, 40) & screen());
            return drawn && sameBounds(*drawn, *told);
        });
        if (!shown) ADD_FAILURE() << said << "; drawn at " << (drawn ? describe(*drawn) : std::string("nowhere"));
        return shown;
    }
    // Waits until `area` shows more than `drawn` drawn pixels, the same in two screenshots in a row:
    // a window or a page that has slid or faded in. Keeps the last screenshot as `name`.
    bool stillArea(const std::string& name, const QRect& area, int drawn, QImage& shot) {
        return stillArea(name, area, drawn, shot, {});
    }
    // The same, leaving out what `moving` finds in each screenshot (the atlas's living map).
    bool stillArea(const std::string& name, const QRect& area, int drawn, QImage& shot,
                   const std::function<std::optional<QRect>(const QImage&)>& moving) {
        QImage before;
        const bool still = pollUntil(
            [&] {
                shot = desktop->screenshot();
                QImage now = shot.copy(area);
                if (const auto left = moving ? moving(shot) : std::nullopt) {
                    QPainter blank(&now);
                    blank.fillRect(left->translated(-area.topLeft()), Qt::black);
                }
                const bool same = drawnPixels(shot, area) > drawn && now == before;
                before = now;
                return same;
            },
            2 * startSeconds);
        render::test::savePicture(shot, artifacts() / (name + ".png"));
        return still;
    }

    // Waits for the program to say the score bug is up (`kobble debug sports-status`), holds the
    // stage with it there, and waits for `corner` to show more than `flat` flat pixels; keeps the
    // last screenshot as `name`.
    template <class Verb>
    bool scoreBugShown(const Verb& debugVerb, const std::string& name, const QRect& corner, int flat) {
        std::string said;
        const auto up = [&] { return (said = debugVerb({"sports-status"}).second).find("score bug is up") != std::string::npos; };
        if (!holdOnceReady(debugVerb, up, patience)) {
            ADD_FAILURE() << "no score bug came up: " << said;
            return false;
        }
        const bool seen = waitForScreen(name, [&](const QImage& shot) { return screenPets.flatPixels(shot, corner) > flat; });
        debugVerb({"hold", "off"});
        return seen;
    }

    // Waits for the program to say that the pet that brings its helper card stands under it (the
    // pet may walk in across the whole display at its own pace), holds the stage there, and waits
    // for the screen to show a pet under the card; keeps the last screenshot as `name`.
    template <class Verb>
    bool waitForBringer(const Verb& debugVerb, const std::string& name) {
        std::string said;
        const auto under = [&] { return (said = debugVerb({"helper-card"}).second).find("stands under it") != std::string::npos; };
        if (!holdOnceReady(debugVerb, under, 4 * patience)) {
            ADD_FAILURE() << "the pet never stood under its card: " << said;
            return false;
        }
        const auto card = restingBounds(said);
        const bool seen = card && waitForScreen(name, [&](const QImage& now) {
            const QRect below(card->left(), floor().top(), card->width(), floor().height());
            const auto pet = screenPets.widestFigure(now, below);
            return pet && pet->width() >= 20 && below.contains(pet->center());
        });
        debugVerb({"hold", "off"});
        if (!seen) ADD_FAILURE() << "no pet drawn under the card: " << said;
        return seen;
    }

    // Clicks at `at` until the screen shows what `shows` looks for. The stage notices a pointer a
    // program moves, and only then does its overlay take clicks there: the click waits until the
    // server says a window takes the pointer there. One that still found nothing to press is made
    // again. Keeps the last screenshot as `name`.
    bool clickUntil(QPoint at, const std::string& name, const std::function<bool(const QImage&)>& shows) {
        return pollUntil(
            [&] {
                return xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}) &&
                       pollUntil([&] { return pointerTaken(); }, patience) && xdotool({"click", "1"}) &&
                       waitForScreen(name, shows, patience);
            },
            3 * patience);
    }

    // Right-clicks at `at` once the overlay takes the pointer there (over a pet or what one holds)
    // and waits for the menu card, which comes in moving: its bounds once two screenshots in a row
    // agree, kept as `name`. None, counted in `misses`, when no card opened.
    std::optional<QRect> openCard(QPoint at, const std::string& name, Misses& misses);
    // Clicks the card's row `row` (0: the first under its header) once it lights up under the
    // pointer, as a user would wait to see, where the card still stands: a card that moved would
    // take the click on another row.
    bool chooseRow(const QRect& card, int row, Misses& misses);
    // A right click on the widest pet in view and its menu's row "See <name>'s phone", until the
    // window "Phone" shows; the menu's screenshot is kept as `name`. The row is the fifth of the
    // first group, or the sixth where the menu offers to make this screen the pet's room: a click
    // there makes it so, and the next menu has the phone fifth.
    bool openPhoneFromMenu(const std::string& name, Misses& misses);
    // A show put on from the command line whose panel asks a question, answered with a click on
    // its first answer; screenshots kept as `<name>-1-pets` and on.
    void answerInTheShowPanel(BusRun& run, const std::string& show, const std::string& name);
    // The letter's window, once a click on the box opened it: the box, cardboard at the first
    // display's left where a pet that moved out lives, is clicked once it shows. Keeps the
    // screenshots as `<name>-box` and `<name>-clicked`; none when no box or no letter showed.
    xcb_window_t letterFromTheBox(const std::string& name);
    // A first run of Kobble on `home`, until its pets are out, and its quit, which stores the new
    // household for a test to change; its screenshot is kept as `<name>-1-pets`.
    ::testing::AssertionResult firstRunStored(const Home& home, const std::string& sessionBus, const std::string& name) {
        Kobble first(home, name + "-first", sessionBus);
        if (first.pid <= 0) return ::testing::AssertionFailure() << first.session.output();
        if (!waitForScreen(name + "-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
            return ::testing::AssertionFailure() << "no pets came out\n" << first.session.output();
        if (const auto status = first.terminate(); status != 0)
            return ::testing::AssertionFailure() << "the first run did not quit cleanly\n" << first.session.output();
        return ::testing::AssertionSuccess();
    }

    XDesktop* desktop = nullptr;
};

TEST_F(KobbleDesktop, petsComeOutAndTheHouseholdSurvivesARestart) {
    Home home;
    auto kobble = std::make_unique<Kobble>(home, "first-run");
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();

    // Pets walk in on the screen's bottom edge, over an otherwise untouched desktop.
    ASSERT_TRUE(waitForScreen("1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();

    // SIGTERM saves the household and ends well.
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_TRUE(home.diagnosticsLog().ends_with(" quit\n")) << home.diagnosticsLog();
    const auto household = home.storedHousehold();
    EXPECT_GE(household.size(), 2u) << "a household with pets";

    // Started again, Kobble brings back the same household.
    kobble = std::make_unique<Kobble>(home, "second-run");
    EXPECT_TRUE(waitForScreen("2-restarted", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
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
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(pet.center().x()), std::to_string(pet.center().y())}));
    EXPECT_TRUE(pollUntil([&] { return pointerTaken(); }, startSeconds)) << "the overlay let the pointer through";
    ASSERT_TRUE(xdotool({"click", "1"}));
    verb({"hold", "off"});
    EXPECT_TRUE(waitForScreen("3-answered", [&](const QImage& now) { return screenPets.flatPixels(now, above) > bubbleFill; }))
        << kobble.session.output();
    EXPECT_EQ(inputFocus(), focused) << "a click on a pet leaves the keyboard where it was";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// What the household keeps under `key` in its database; empty when nothing is kept there yet.
std::string storedValue(const Home& home, const std::string& key) {
    try {
        SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
        SQLite::Statement value(db, "SELECT value FROM kv WHERE key = ?");
        value.bind(1, key);
        return value.executeStep() ? value.getColumn(0).getString() : std::string();
    } catch (const SQLite::Exception&) {
        return {};
    }
}

// The clipboard peer, another program on the test's display: "copy TEXT" owns the clipboard until
// its input closes; "read" prints "plain" or "concealed", then the text. It is told to use the
// display even where CTest asks the tests for none (QT_QPA_PLATFORM=offscreen).
struct ClipboardPeer {
    QProcess process;
    static QProcessEnvironment onTheDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }
    explicit ClipboardPeer(const QStringList& args) {
        process.setProcessEnvironment(onTheDisplay());
        process.start(KOBBLE_CLIPBOARD_PEER, args);
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~ClipboardPeer() {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    bool ready() { return process.waitForReadyRead(kobble::test::patienceMs) && process.readLine().trimmed() == "ready"; }
    static QString read() {
        QProcess reader;
        reader.setProcessEnvironment(onTheDisplay());
        reader.start(KOBBLE_CLIPBOARD_PEER, {"read"});
        reader.waitForFinished(kobble::test::patienceMs);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
};

// The bounds of the pixels of exactly `colour` in `shot`; none when there are none.
std::optional<QRect> colourBounds(const QImage& shot, QRgb colour) {
    QRect bounds;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            if (shot.pixel(x, y) == colour) bounds |= QRect(x, y, 2, 2);
    return bounds.isNull() ? std::nullopt : std::optional(bounds);
}

std::optional<QRect> KobbleDesktop::openCard(QPoint at, const std::string& name, Misses& misses) {
    if (!xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())})) return misses("xdotool failed"), std::nullopt;
    if (!pollUntil([&] { return pointerTaken(); }, patience)) return misses("the overlay let the pointer through"), std::nullopt;
    if (!xdotool({"click", "3"})) return misses("xdotool failed"), std::nullopt;
    std::optional<QRect> card;
    const bool opened = waitForScreen(name,
                                      [&](const QImage& shot) {
                                          const auto seen = colourBounds(shot, menuFill);
                                          const bool still = seen && seen == card;
                                          card = seen;
                                          return still && card->width() > 150;
                                      },
                                      patience);
    if (!opened) return misses("no menu opened"), std::nullopt;
    return card;
}

bool KobbleDesktop::chooseRow(const QRect& card, int row, Misses& misses) {
    // Rows 34 points high, 2 apart, the first centred 49 below the card's top; a row's plain right
    // end takes the hover colour.
    const QPoint centre(card.left() + 60, card.top() + 49 + 36 * row);
    const QPoint plain(card.left() + 234, centre.y());
    if (!pollUntil([&] { return desktop->screenshot().pixel(plain) == menuFill; }, patience))
        return misses("the card went before its row was seen");
    if (!xdotool({"mousemove", std::to_string(centre.x()), std::to_string(centre.y())})) return misses("xdotool failed");
    if (!pollUntil(
            [&] {
                const QImage shot = desktop->screenshot();
                return shot.pixel(plain) != menuFill && colourBounds(shot, menuFill) == card;
            },
            patience))
        return misses("the row did not light up");
    return xdotool({"click", "1"}) || misses("xdotool failed");
}

// The patches of `colour` in `shot` wider than `minWidth`: each group of touching pixels of exactly
// that colour, read every second pixel as colourBounds reads them.
std::vector<QRect> colourPatches(const QImage& shot, QRgb colour, int minWidth) {
    const int columns = (shot.width() + 1) / 2, rows = (shot.height() + 1) / 2;
    std::vector<char> seen(std::size_t(columns) * rows, 0);
    const auto at = [&](int c, int r) { return std::size_t(r) * columns + c; };
    std::vector<QRect> patches;
    std::vector<QPoint> todo;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (seen[at(c, r)] || shot.pixel(2 * c, 2 * r) != colour) continue;
            QRect patch;
            seen[at(c, r)] = 1;
            todo.assign(1, QPoint(c, r));
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                patch |= QRect(2 * p.x(), 2 * p.y(), 2, 2);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= columns || q.y() >= rows || seen[at(q.x(), q.y())]) continue;
                        if (shot.pixel(2 * q.x(), 2 * q.y()) != colour) continue;
                        seen[at(q.x(), q.y())] = 1;
                        todo.push_back(q);
                    }
            }
            if (patch.width() > minWidth) patches.push_back(patch);
        }
    return patches;
}

// Text another program copied: the hold hot key gives it to a pet, which carries it over its head;
// a right click on what it carries opens its menu, and "Copy it back to the clipboard" puts the
// text back where the other program reads it.
TEST_F(KobbleDesktop, aPetHoldsWhatAnotherProgramCopiedAndGivesItBack) {
    Home home;
    Kobble kobble(home, "hold");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("hold-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    const std::string copied = "Buy oat milk on the way home";
    ClipboardPeer copier({"copy", QString::fromStdString(copied)});
    ASSERT_TRUE(copier.ready());
    // What the pet holds: a text's paper sheet, in its own colour.
    const QRgb sheetFill = 0xffFAF8F2;
    // The widest patch of paper in view: a click at its middle finds the sheet, where a thin one at
    // the screen's edge or half behind the pet may miss it.
    const auto holder = [&](const QImage& shot) -> std::optional<QRect> {
        const auto found = colourPatches(shot, sheetFill, 30);
        if (found.empty()) return std::nullopt;
        return *std::ranges::max_element(found, {}, &QRect::width);
    };
    // The paper in view, read every second pixel.
    const auto sheetPixels = [&](const QImage& shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) count += shot.pixel(x, y) == sheetFill;
        return count;
    };
    // The hot key may come before Kobble's grab of it is in place: it is pressed again until a pet
    // holds the text. The stored list says so as soon as it does, while a sheet can take longer to
    // show on a loaded machine or stay out of view at the screen's edge: pressed again then, the key
    // would give a second pet a copy.
    // The items held, one title each.
    const auto heldCount = [&] {
        const std::string items = storedValue(home, "heldItems");
        std::size_t count = 0;
        for (auto at = items.find("\"title\""); at != std::string::npos; at = items.find("\"title\"", at + 1)) ++count;
        return count;
    };
    ASSERT_TRUE(pollUntil([&] { return xdotool({"key", "ctrl+alt+c"}) && pollUntil([&] { return heldCount() > 0; }, patience); },
                          4 * startSeconds))
        << kobble.session.output();
    ASSERT_EQ(heldCount(), 1u) << storedValue(home, "heldItems");
    ASSERT_NE(storedValue(home, "heldItems").find(copied), std::string::npos) << storedValue(home, "heldItems");
    // A pet that took it at the screen's edge shows only its tag until it walks back into view.
    ASSERT_TRUE(waitForScreen("hold-2-carried", [&](const QImage& shot) { return sheetPixels(shot) > 0; }, 4 * startSeconds))
        << kobble.session.output();

    // Right-click what the pet carries. The menu of what it holds is the shorter; a click that found
    // the pet itself opens its longer menu. The row "Copy it back to the clipboard" is chosen once it
    // lights up under the pointer, as a user would wait to see. A pet that walked off with its card
    // closes it: a click elsewhere, and the whole is tried again.
    copier.process.closeWriteChannel();
    Misses misses;
    // The sheet given back goes, counted against what was in view when it was clicked. Paper of that
    // colour elsewhere can show more of itself than it did then (upright after a tilt, or out from
    // behind a pet), so one sheet fewer shows it as well as less paper does.
    const auto sheets = [&](const QImage& shot) { return colourPatches(shot, sheetFill, 30).size(); };
    int held = 0;
    std::size_t sheetsHeld = 0;
    const auto giveBack = [&] {
        const QImage seen = desktop->screenshot();
        const auto sheet = holder(seen);
        if (!sheet) return misses("nothing held in view");
        held = sheetPixels(seen);
        sheetsHeld = sheets(seen);
        const auto card = openCard(sheet->center(), "hold-3-menu", misses);
        if (!card) return false;
        // What it holds has a menu of at most seven rows; the pet's own menu has those and its own.
        if (card->height() >= 300) return misses("the pet's own menu opened");
        // The second row under the card's header, below "Open".
        if (!chooseRow(*card, 1, misses)) return false;
        if (pollUntil([&] { return ClipboardPeer::read() == QString::fromStdString("plain\n" + copied); }, patience)) return true;
        return misses("nothing came back to the clipboard");
    };
    const auto closeAnyCard = [&] { return xdotool({"mousemove", "960", "300"}) && xdotool({"click", "1"}); };
    EXPECT_TRUE(pollUntil([&] { return giveBack() || (closeAnyCard(), false); }, 4 * startSeconds))
        << misses.report() << ClipboardPeer::read().toStdString() << kobble.session.output();
    EXPECT_TRUE(pollUntil([&] { return heldCount() == 0; }, patience)) << storedValue(home, "heldItems");
    int left = held;
    EXPECT_TRUE(waitForScreen("hold-4-given-back", [&](const QImage& shot) {
        left = sheetPixels(shot);
        return left < held * 3 / 4 || sheets(shot) < sheetsHeld;
    })) << "the pet carries it no more: " << left << " of " << held << " points of paper still show, in "
        << sheets(desktop->screenshot()) << " of " << sheetsHeld << " sheets\n"
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Windows opened on the desktop are ledges like any other: sooner or later a pet wanders up onto a
// window's top and stands there. Three windows side by side on the pets' monitor make that soon.
// The windows titled `title` on the display, waiting until one is mapped when `wait` holds; none
// when none shows.
std::vector<xcb_window_t> windowsNamed(XDesktop& desktop, const std::string& title, bool wait = true) {
    std::vector<xcb_window_t> ids;
    const auto found = [&] {
        ids = viewableWindowsTitled(desktop.connection(), title);
        return !ids.empty();
    };
    pollUntil(found, wait ? startSeconds : 0);
    return ids;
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
    const auto standing = [&](const QImage& shot) {
        return std::ranges::any_of(ledges, [&](const QRect& ledge) {
            const auto pet = screenPets.widestFigure(shot, ledge);
            return pet && pet->width() >= 20 && pet->height() >= 30 && pet->bottom() >= ledge.bottom() - 5;
        });
    };
    EXPECT_TRUE(waitForScreen("4-on-a-window", standing)) << said;
    verb({"hold", "off"});
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The compositor stops while Kobble runs: the overlays leave the screen rather than turn it black,
// the log says why once, and the pets come back with the compositor.
TEST_F(KobbleDesktop, whenTheCompositorStopsTheOverlaysGoUntilItReturns) {
    Home home;
    Kobble kobble(home, "compositor");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("5-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    ASSERT_TRUE(desktop->stopCompositor());
    const bool cleared = waitForScreen("6-no-compositor", [&](const QImage& shot) { return drawnPixels(shot, screen()) == 0; });
    const bool back = desktop->startCompositor() &&
                      waitForScreen("7-compositor-back", [&](const QImage& shot) {
                          // The pets, on the desktop as it was: a black screen would count as drawn.
                          const QRect sky(0, 0, screen().width(), screen().height() - 200);
                          return drawnPixels(shot, bottom()) > 300 && drawnPixels(shot, sky) == 0;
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
    Program kobble({KOBBLE_BINARY}, home.environment(), home.root / "kobble.log");
    const auto status = kobble.waitForExit(startSeconds);
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_NE(kobble.output().find("needs a compositing manager"), std::string::npos) << kobble.output();
    EXPECT_TRUE(desktop->startCompositor());
}

// The middle of the pixels in `area` near `colour`: a filled button; none when there are few.
std::optional<QPoint> filledWith(const QImage& shot, const QRect& area, QColor colour) {
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40)
                sumX += x, sumY += y, ++count;
        }
    }
    if (count < 100) return std::nullopt;
    return QPoint(int(sumX / count), int(sumY / count));
}

// A laptop whose battery runs low, as UPower tells it: a pet brings the battery card, and "Later"
// on it puts the card away for later; a reminder falling due comes the same way.
TEST_F(KobbleDesktop, aLowBatteryAndADueReminderComeAsCards) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    Kobble kobble(home, "helpers", session.address().toStdString(),
                  {"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    ASSERT_TRUE(waitForScreen("8-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    const QRect top = cardStrip();
    ASSERT_EQ(drawnPixels(desktop->screenshot(), top), 0);

    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "9-battery-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(logSays(home, "A card of batt is shown")) << home.diagnosticsLog();
    const auto card = drawnBounds(withCard, top);
    ASSERT_TRUE(card);
    // "Later", the card's one button, is filled with the primary colour.
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*later, "10-battery-later", [&](const QImage& shot) { return drawnPixels(shot, top) == 0; }))
        << kobble.session.output();
    EXPECT_TRUE(logSays(home, "\"snooze\" pressed on a card of batt")) << home.diagnosticsLog();

    // A reminder due now, asked for on the program's session bus as `kobble remind` asks.
    const QString caller = QStringLiteral("kobble-e2e-remind");
    {
        QDBusConnection bus = QDBusConnection::connectToBus(session.address(), caller);
        QDBusMessage remind = QDBusMessage::createMethodCall(QStringLiteral("app.kobble.Kobble"),
                                                             QStringLiteral("/app/kobble/Kobble/Actions"),
                                                             QStringLiteral("app.kobble.Kobble.Actions"),
                                                             QStringLiteral("RemindMe"));
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        remind.setArguments({QStringLiteral("Water the plants"), qlonglong(now.count())});
        const QDBusMessage answer = bus.call(remind, QDBus::Block, kobble::test::patienceMs);
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }
    QDBusConnection::disconnectFromBus(caller);
    QImage withReminder;
    ASSERT_TRUE(restingCard(debugVerb, "11-reminder-card", withReminder)) << kobble.session.output();
    // A reminder runs in and stays until it is answered, so its pet is seen arriving.
    EXPECT_TRUE(waitForBringer(debugVerb, "11-reminder-brought")) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of remind is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The tray host's click on Kobble's status item, at `x` on the top bar: it opens the panel there,
// or closes it where it is open.
bool clickTray(const platform::test::PrivateBus& session, pid_t kobble, int x) {
    const QString caller = QStringLiteral("kobble-e2e-tray");
    bool answered = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(session.address(), caller);
        QDBusMessage click = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(kobble), QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        click.setArguments({x, 12});
        answered = bus.call(click, QDBus::Block, kobble::test::patienceMs).type() == QDBusMessage::ReplyMessage;
    }
    QDBusConnection::disconnectFromBus(caller);
    return answered;
}

// The panel opens once for the newcomers, over the top of the screen where cards come and with
// its live parts moving: the user closes it from the tray. The overlays are named as the panel
// is, one per monitor of the fixture's two, so the panel is the one more.
bool closeWelcomePanel(XDesktop& desktop, const platform::test::PrivateBus& session, pid_t kobble) {
    constexpr std::size_t overlays = 2;
    const auto shown = [&] { return windowsNamed(desktop, "Kobble", false).size(); };
    return pollUntil([&] { return shown() > overlays; }, 3 * startSeconds) && clickTray(session, kobble, 1850) &&
           pollUntil([&] { return shown() == overlays; }, startSeconds);
}

xcb_window_t windowNamed(XDesktop& desktop, const std::string& title, bool wait = true) {
    const auto ids = windowsNamed(desktop, title, wait);
    return ids.empty() ? xcb_window_t(XCB_NONE) : ids.front();
}

// Where the window's inside begins on the screen.
QPoint windowOrigin(XDesktop& desktop, xcb_window_t window) {
    xcb_connection_t* c = desktop.connection().get();
    auto at = platform::xcbReply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, desktop.connection().root(), 0, 0), nullptr));
    return at ? QPoint(at->dst_x, at->dst_y) : QPoint();
}

// A right click on a pet opens its menu; its row "See <name>'s phone" opens the phone window on the
// pet's phone.
TEST_F(KobbleDesktop, aPetsMenuOpensItsPhone) {
    Home home;
    Kobble kobble(home, "phone");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("phone-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    Misses misses;
    const auto openPhone = [&] { return openPhoneFromMenu("phone-2-menu", misses); };
    const auto closeAnyCard = [&] { return xdotool({"mousemove", "960", "300"}) && xdotool({"click", "1"}); };
    ASSERT_TRUE(pollUntil([&] { return openPhone() || (closeAnyCard(), false); }, 6 * startSeconds))
        << misses.report() << kobble.session.output();
    const xcb_window_t phone = windowNamed(*desktop, "Phone");
    const QPoint origin = windowOrigin(*desktop, phone);
    // Drawn once the phone's dark body stands beside the window's background, its screen unlike both.
    EXPECT_TRUE(waitForScreen("phone-3-window", [&](const QImage& shot) {
        return shot.pixel(origin + QPoint(220, 400)) != shot.pixel(origin + QPoint(10, 400)) &&
               qGray(shot.pixel(origin + QPoint(54, 400))) < 60;
    })) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Gives every pet of the stored household a thread of five chat lines with the next pet, from its
// own memories of being left on read; false when the household cannot be read or written back.
bool storeChats(const Home& home) {
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return false;
    auto household = (*db)->loadHousehold();
    if (!household || !*household || (*household)->zida.size() < 2) return false;
    brain::Household& h = **household;
    const auto now = core::Date::now();
    for (std::size_t i = 0; i < h.zida.size(); ++i) {
        const core::Uuid& owner = h.zida[i].id;
        const core::Uuid& other = h.zida[(i + 1) % h.zida.size()].id;
        for (int line = 0; line < 5; ++line)
            h.memories.push_back(brain::Memory{.id = core::Uuid::random(), .owner = owner, .day = h.day,
                                               .at = now.adding(-600.0 + 60 * line), .kind = brain::MemoryKind::phone,
                                               .actors = {owner, other}, .templateText = "{b} left me on read.",
                                               .params = {{"b", "pet:" + other.text()}}, .salience = 1});
    }
    return bool((*db)->saveHousehold(h, brain::Rep::fair));
}

// The desktop asks for less motion: a settings portal of the test's own (dbusmock, on Kobble's
// private session bus) says animations are off. An opened chat thread of the phone window then
// shows all its lines at once, where it would otherwise show the last three one by one.
TEST_F(KobbleDesktop, underReducedMotionAPhonesThreadShowsAllItsLinesAtOnce) {
    Home home;
    {
        Kobble first(home, "motion-first");
        ASSERT_GT(first.pid, 0) << first.session.output();
        ASSERT_TRUE(waitForScreen("motion-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
            << first.session.output();
        ASSERT_EQ(first.terminate(), 0) << first.session.output();
    }
    ASSERT_TRUE(storeChats(home));

    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    platform::test::BusMock portal(session.address(), false, QStringLiteral("org.freedesktop.portal.Desktop"),
                                   {QStringLiteral("org.freedesktop.portal.Desktop"),
                                    QStringLiteral("/org/freedesktop/portal/desktop"),
                                    QStringLiteral("org.freedesktop.portal.Settings")});
    ASSERT_TRUE(portal.started()) << "dbusmock's portal did not start";
    // Animations off; the light appearance.
    portal.teach(QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.portal.Settings"),
                 QStringLiteral("ReadOne"), QStringLiteral("ss"), QStringLiteral("v"),
                 QStringLiteral("ret = dbus.UInt32(0) if args[1] == 'color-scheme' else dbus.Boolean(False)"));
    Kobble kobble(home, "motion", session.address().toStdString());
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("motion-2-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    Misses misses;
    const auto closeAnyCard = [&] { return xdotool({"mousemove", "960", "300"}) && xdotool({"click", "1"}); };
    ASSERT_TRUE(pollUntil([&] { return openPhoneFromMenu("motion-3-menu", misses) || (closeAnyCard(), false); },
                          6 * startSeconds))
        << misses.report() << kobble.session.output();
    const xcb_window_t phone = windowNamed(*desktop, "Phone");
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(phone)}));
    const QPoint origin = windowOrigin(*desktop, phone);
    // The phone's screen in the window: 320 by 640 from (60, 106), under a status bar 44 high.
    const QRect screen(origin + QPoint(60, 106), QSize(320, 640));
    // Chatter's tile in the grid: the first run of its green as wide as a grid tile (the glance
    // card's tile is narrower), above the wallpaper's portraits.
    const auto chatterTile = [&](const QImage& shot) -> std::optional<QRect> {
        for (int y = screen.top() + 44; y < screen.top() + 380; ++y) {
            int run = 0;
            for (int x = screen.left(); x < screen.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                run = c.green() - c.red() > 50 && c.green() - c.blue() > 50 ? run + 1 : 0;
                if (run == 50) return QRect(x - 49, y, 50, 50);
            }
        }
        return std::nullopt;
    };
    std::optional<QRect> tile;
    ASSERT_TRUE(waitForScreen("motion-4-home", [&](const QImage& shot) { return bool(tile = chatterTile(shot)); }))
        << kobble.session.output();
    // Chatter opens: where its tile's corner was green, the app's light screen.
    const QPoint corner = tile->topLeft() + QPoint(8, 8);
    ASSERT_TRUE(clickUntil(tile->center(), "motion-5-chats", [&](const QImage& shot) { return qGray(shot.pixel(corner)) > 230; }))
        << kobble.session.output();
    // The bubbles down a column at their right, where no text reaches: one run of their fill each,
    // the typing bubble's too.
    const QRgb bubbleFill = 0xffF6F4F8;
    const auto bubbles = [&](const QImage& shot) {
        int runs = 0;
        bool inside = false;
        for (int y = screen.top() + 107; y < screen.bottom() - 30; ++y) {
            const bool fill = shot.pixel(screen.left() + 280, y) == bubbleFill;
            runs += fill && !inside;
            inside = fill;
        }
        return runs;
    };
    // The first thread's row, under the app's header; the first picture with bubbles counts them.
    int first = 0;
    EXPECT_TRUE(clickUntil(QPoint(screen.left() + 150, screen.top() + 44 + 82), "motion-6-thread",
                           [&](const QImage& shot) { return (first = bubbles(shot)) > 0; }))
        << kobble.session.output();
    EXPECT_EQ(first, 5) << "every line at once, and no typing bubble";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

bool KobbleDesktop::openPhoneFromMenu(const std::string& name, Misses& misses) {
    const auto pet = screenPets.widestFigure(desktop->screenshot(), paws());
    if (!pet || pet->width() < 20) return misses("no pet in view");
    const auto card = openCard(pet->center(), name, misses);
    if (!card) return false;
    if (card->height() < 300) return misses("not the pet's own menu");
    if (!chooseRow(*card, 4, misses)) return false;
    if (pollUntil([&] { return windowNamed(*desktop, "Phone", false) != XCB_NONE; }, patience)) return true;
    return misses("another row was chosen");
}

// The middle of the first run down column `x` of at least `tallest` pixels of `colour`, from `top`:
// the track of a row of pill segments. None when there is no such run.
std::optional<QPoint> firstTrack(const QImage& shot, int x, int top, QRgb colour, int tallest) {
    int run = 0;
    for (int y = top; y < shot.height(); ++y) {
        if (shot.pixel(x, y) == colour) {
            ++run;
            continue;
        }
        if (run >= tallest) return QPoint(x, y - run / 2);
        run = 0;
    }
    return std::nullopt;
}

// Keys typed into the window, once it has the keyboard: as a user types them, a little apart.
bool typeInto(xcb_window_t window, std::vector<std::string> keys) {
    if (!xdotool({"windowactivate", "--sync", std::to_string(window)})) return false;
    keys.insert(keys.begin(), {"key", "--delay", "250"});
    return xdotool(std::move(keys));
}

// The onboarding walked through with the keyboard, three pets adopted, keeping a screenshot of the
// adopt step as `adopted` and of the connection step as `connection`; whether the window closed.
bool completeOnboarding(KobbleDesktop& test, XDesktop& desktop, xcb_window_t window, const std::string& adopted,
                        const std::string& connection) {
    // Return continues; on the adopt step Tab moves between the cards and Space picks.
    if (!typeInto(window, {"Return", "Tab", "space", "Tab", "space", "Tab", "space"})) return false;
    test.keepScreen(adopted);
    // Names, comfort, then the connection step's usage question: Tab to "Yes", Space.
    if (!typeInto(window, {"Return", "Return", "Return", "Tab", "space"})) return false;
    test.keepScreen(connection);
    // Uses, home, follow, feel, tricks and the login step's "Let them in"; the first Return may
    // go to the answer that has the focus, so the user presses it once more.
    if (!typeInto(window, {"Return", "Return", "Return", "Return", "Return", "Return", "Return"})) return false;
    const auto closed = [&] { return windowNamed(desktop, "Welcome to Kobble", false) == XCB_NONE; };
    return pollUntil(closed, patience) || (typeInto(window, {"Return"}) && pollUntil(closed, startSeconds));
}

// A start with pets backs the household up by itself; when the household can no longer be opened,
// the next start shows only the recovery window, with that backup listed in it, and no pet comes
// out over the damaged household.
TEST_F(KobbleDesktop, aDamagedHouseholdShowsOnlyTheRecoveryWindow) {
    Home home;
    {
        Kobble first(home, "before-damage");
        ASSERT_TRUE(waitForScreen("recovery-0-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
            << first.session.output();
        EXPECT_EQ(first.terminate(), 0);
    }
    // The first start adopted the pets; the second finds them and makes the day's backup.
    {
        Kobble second(home, "daily-backup");
        EXPECT_TRUE(pollUntil([&] { return home.daysBackup().has_value(); }, startSeconds)) << second.session.output();
        EXPECT_EQ(second.terminate(), 0);
    }
    ASSERT_TRUE(home.daysBackup()) << "a start with pets makes the day's backup";
    for (const char* companion : {"-wal", "-shm"}) fs::remove(home.data() / (std::string("zida.sqlite") + companion));
    std::ofstream(home.data() / "zida.sqlite", std::ios::trunc) << "this was a household once";

    Kobble damaged(home, "damaged");
    ASSERT_GT(damaged.pid, 0) << damaged.session.output();
    const xcb_window_t window = windowNamed(*desktop, "Recover your household");
    ASSERT_NE(window, xcb_window_t(XCB_NONE)) << damaged.session.output();
    // The backup is listed once the folder has been read off the main thread.
    EXPECT_TRUE(waitForScreen("recovery-1-window", [&](const QImage& shot) {
        const QPoint at = windowOrigin(*desktop, window);
        // The row's card, in the light theme's soft fill, stands where an empty list has its note.
        return filledWith(shot, QRect(at.x(), at.y(), 640, 620), QColor(0xF6, 0xF4, 0xF8)).has_value();
    })) << damaged.session.output();
    EXPECT_EQ(windowNamed(*desktop, "Welcome to Kobble", false), xcb_window_t(XCB_NONE));
    EXPECT_LT(drawnPixels(desktop->screenshot(), bottom()), 300) << "no pet over a damaged household";
    {
        std::ifstream kept(home.data() / "zida.sqlite");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "this was a household once")
            << "nothing is written over it";
    }

    // "Restore…" on the backup's row, then "Restore and restart": the program starts anew and
    // its pets come out of the backup.
    const QPoint at = windowOrigin(*desktop, window);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x() + 559), std::to_string(at.y() + 262)}) && xdotool({"click", "1"}));
    std::optional<QPoint> yes;
    ASSERT_TRUE(waitForScreen("recovery-2-confirm", [&](const QImage& shot) {
        // The question's button, in the primary colour, where the popup stands over the window.
        yes = filledWith(shot, QRect(at.x() + 200, at.y() + 100, 330, 300), QColor(0xFF, 0x9A, 0x62));
        return yes.has_value();
    })) << damaged.session.output();
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(yes->x()), std::to_string(yes->y())}) && xdotool({"click", "1"}));
    EXPECT_TRUE(waitForScreen("recovery-3-restored", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; },
                              2 * startSeconds))
        << damaged.session.output();
    EXPECT_EQ(windowNamed(*desktop, "Recover your household", false), xcb_window_t(XCB_NONE));
    EXPECT_EQ(damaged.terminate(), 0) << damaged.session.output();
    EXPECT_GE(home.storedHousehold().size(), 2u) << "the backup's household, with its pets, is the stored one";
}

// A new user's first start: the onboarding window asks before any pet comes; it is walked through
// with the keyboard, and the adopted pets then walk in and introduce themselves, and a pet brings
// the first coaching card.
TEST_F(KobbleDesktop, aFirstStartOnboardsAndThePetsArriveWithTheirCoaching) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    Kobble kobble(home, "onboarding", session.address().toStdString(), {}, true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    const xcb_window_t window = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(window, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("13-onboarding-welcome", [&](const QImage& shot) {
        return drawnPixels(shot, QRect(0, 0, 1920, 1080)) > 200'000;
    })) << kobble.session.output();
    EXPECT_EQ(drawnPixels(desktop->screenshot(), floor()), 0) << "no pet comes before the user has chosen";
    ASSERT_TRUE(completeOnboarding(*this, *desktop, window, "14-onboarding-adopted", "15-onboarding-connection"))
        << "the onboarding window stayed";

    ASSERT_TRUE(waitForScreen("16-arrived", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    // Each pet introduces itself in a bubble over the floor, a few seconds in, under where the
    // panel opens.
    EXPECT_TRUE(waitForScreen("17-introduced", [&](const QImage& shot) {
        return screenPets.flatPixels(shot, QRect(0, screen().height() - 200, screen().width(), 140)) > 1500;
    })) << kobble.session.output();
    EXPECT_TRUE(closeWelcomePanel(*desktop, session, kobble.pid)) << "the panel for the newcomers";
    // 25 s after the arrival a pet brings the helpers' card.
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("A card of intro is shown") != std::string::npos; },
                          3 * startSeconds))
        << home.diagnosticsLog();
    QImage withCard;
    EXPECT_TRUE(restingCard(debugVerb, "18-coaching-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer(debugVerb, "18-coaching-brought")) << "no pet came to the card";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    EXPECT_EQ(home.storedHousehold().size(), 4u) << "the household and its three adopted pets";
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
    ASSERT_TRUE(waitForScreen("laser-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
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
    ASSERT_TRUE(waitForScreen("19-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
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

    ASSERT_TRUE(xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(pollUntil([&] { return xev.output().find("ButtonPress") != std::string::npos; }, startSeconds))
        << "the click never reached the window: " << xev.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Where Evolution Data Server keeps the home's calendars: its services start on demand on the
// test's session bus and inherit these folders from it, never the real user's.
QStringList calendarFolders(const Home& home) {
    fs::create_directories(home.root / "cache");
    QStringList folders;
    for (const std::string& entry : home.environment())
        if (entry.starts_with("XDG_")) folders << QString::fromStdString(entry);
    folders << QString::fromStdString("HOME=" + home.root.string())
            << QString::fromStdString("XDG_CACHE_HOME=" + (home.root / "cache").string())
            << QStringLiteral("GSETTINGS_BACKEND=memory");
    return folders;
}

// Sets variables ("NAME=value") for the test's own process and puts back what was there.
struct ScopedEnvironment {
    std::vector<std::pair<std::string, std::optional<std::string>>> previous;

    explicit ScopedEnvironment(const QStringList& entries) {
        for (const QString& entry : entries) {
            const std::string text = entry.toStdString();
            const auto equals = text.find('=');
            const std::string name = text.substr(0, equals);
            const char* was = std::getenv(name.c_str());
            previous.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            setenv(name.c_str(), text.c_str() + equals + 1, 1);
        }
    }
    ~ScopedEnvironment() {
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
};

// A meeting in the user's calendar, kept by Evolution Data Server: a few minutes before it starts,
// its heads-up comes as a card the way the battery's does.
TEST_F(KobbleDesktop, aMeetingSoonInTheCalendarComesAsACard) {
    Home home;
    platform::test::PrivateBus session(platform::test::PrivateBus::Kind::session, calendarFolders(home),
                                       {QStringLiteral("org.gnome.evolution.dataserver.")});
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    // The test writes the meeting as a calendar program would, through the same session bus and
    // in the same home.
    QStringList own = calendarFolders(home);
    own << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + session.address();
    const ScopedEnvironment asTheUser(own);
    platform::test::EdsHome calendar;
    ASSERT_TRUE(calendar.calendar) << "Evolution Data Server did not start";
    const std::int64_t now = std::time(nullptr);
    ASSERT_TRUE(platform::test::EdsHome::add(
        calendar.calendar, platform::test::event("review", now + 240, now + 2040, "SUMMARY:Design review\r\n")));

    // Run in, the card stays until it is handled: a walked-in one lives 20 s, which a slow walk
    // across the display on a loaded machine can outlast.
    auto preferences = walkedInCards();
    preferences.delivery = helpers::DeliveryStyle::runIn;
    preferences.update("heads", [](helpers::HelperSetting& s) { s.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    Kobble kobble(home, "meeting", session.address().toStdString(),
                  {"XDG_CACHE_HOME=" + (home.root / "cache").string(), "GSETTINGS_BACKEND=memory"});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "12-meeting-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer(debugVerb, "12-meeting-brought")) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of heads is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// On the household's second day the comfort pet asks "How's today?" once the user and the pet
// have been free for a minute and a half: its card comes to the top of the screen.
// About a minute and a half: the minute and a half of freedom is what the check-in waits for.
TEST_F(KobbleDesktop, theComfortPetAsksHowsTodayOnTheSecondDay) {
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    {
        Kobble first(home, "comfort-first");
        ASSERT_TRUE(waitForScreen("12-comfort-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
            << first.session.output();
        ASSERT_EQ(first.terminate(), 0) << first.session.output();
    }
    {
        // A day later, with the first pet as the comfort pet.
        SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE household SET day = 2, state = json_set(state, '$.day', 2, '$.comfortPetID', "
                "(SELECT id FROM pet ORDER BY position LIMIT 1))");
    }
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Kobble kobble(home, "comfort-second", session.address().toStdString());
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const auto debugVerb = typedVerbs(home, session.address().toStdString(), {"debug"});
    ASSERT_TRUE(waitForScreen("13-comfort-back", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    // The user is at the computer: the check-in waits for someone to answer it.
    ASSERT_TRUE(xdotool({"mousemove", "900", "500"}));
    EXPECT_EQ(drawnPixels(desktop->screenshot(), cardStrip()), 0) << "no card before the minute and a half";
    ASSERT_TRUE(
        pollUntil([&] { return home.diagnosticsLog().find("A card of comfort is shown") != std::string::npos; }, 150))
        << home.diagnosticsLog();
    QImage card;
    EXPECT_TRUE(restingCard(debugVerb, "14-hows-today", card)) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The height of the tallest figure standing on the floor of `shot`: the drawn run of each column
// up from the screen's bottom edge, where the pets' feet are, so bubbles above them do not count.
int tallestOnTheFloor(const QImage& shot) {
    int tallest = 0;
    for (int x = 0; x < shot.width(); ++x) {
        int y = shot.height() - 1;
        while (y >= 0 && screenPets.drawn(shot, {x, y})) --y;
        tallest = std::max(tallest, shot.height() - 1 - y);
    }
    return tallest;
}

// The pets' height on the floor as most screenshots of the next second or so show it: a single
// shot may catch one mid-stretch, taller than the size a later one is compared with.
int usualTallestOnTheFloor(XDesktop& desktop) {
    std::vector<int> heights;
    pollUntil([&] {
        heights.push_back(tallestOnTheFloor(desktop.screenshot()));
        return heights.size() == 21;
    }, startSeconds);
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::ranges::nth_element(heights, middle);
    return *middle;
}

// Another application on the display that copies `text` and keeps it on the clipboard until it
// goes, as an editor does.
struct Copier {
    QProcess process;
    explicit Copier(const QString& text) {
        // On the test's display, whatever platform the test itself runs Qt on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(environment);
        process.start(KOBBLE_CLIPBOARD_PEER, {"copy", text});
    }
    ~Copier() {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) process.kill();
    }
    // Whether it said it owns the clipboard.
    bool copied() {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(int(startSeconds * 1000))) return false;
        return process.readLine().trimmed() == "ready";
    }
};

// The clipboard's plain text as another application pastes it (after its line "plain", which Qt's
// warnings may come before).
std::string pasted() {
    Program reader({KOBBLE_CLIPBOARD_PEER, "read"}, {"QT_QPA_PLATFORM=xcb"}, artifacts() / "clipboard-read.log");
    if (reader.waitForExit(startSeconds) != 0) return {};
    const std::string output = reader.output();
    const auto plain = output.find("plain\n");
    return plain == std::string::npos ? std::string() : output.substr(plain + 6);
}

// A user's day in one run of Kobble, on a laptop whose power and network the desktop's services
// tell: the first start's onboarding, the adopted pets' arrival, a low battery brought as a card,
// the panel from the tray and an app page in it, a bigger pet size from the settings window, a
// copied text held and given back; then the session ends and the next start brings back the pets,
// the size and what a pet still holds.
TEST_F(KobbleDesktop, aUsersDayFromTheOnboardingToTheNextStart) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::BusMock network(power.bus.address(), true, QStringLiteral("org.freedesktop.NetworkManager"),
                                    {QStringLiteral("--template"), QStringLiteral("networkmanager")});
    ASSERT_TRUE(network.started()) << "dbusmock's networkmanager template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, ranInBatteryCards()));
    const std::string sessionBus = session.address().toStdString();
    const std::vector<std::string> buses{"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()};
    auto kobble = std::make_unique<Kobble>(home, "day", sessionBus, buses, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    const auto verb = typedVerbs(home, sessionBus);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});

    // Morning: the onboarding, three pets adopted with the keyboard, and their arrival.
    const xcb_window_t welcome = windowNamed(*desktop, "Welcome to Kobble");
    ASSERT_NE(welcome, XCB_NONE) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("day-01-onboarding", [&](const QImage& shot) {
        return drawnPixels(shot, QRect(0, 0, 1920, 1080)) > 200'000;
    })) << kobble->session.output();
    ASSERT_TRUE(completeOnboarding(*this, *desktop, welcome, "day-02-adopting", "day-03-connection"))
        << "the onboarding window stayed";
    ASSERT_TRUE(waitForScreen("day-04-arrived", [&](const QImage& shot) { return drawnPixels(shot, floor()) > 300; }))
        << kobble->session.output();
    std::vector<std::string> household;
    ASSERT_TRUE(pollUntil([&] { return (household = home.storedHousehold()).size() == 4; }, startSeconds))
        << "the household and its three adopted pets";
    const auto [asked, answer] = verb({"pets"});
    EXPECT_EQ(asked, 0) << answer;
    for (std::size_t i = 1; i < household.size(); ++i)
        EXPECT_NE(answer.find(household[i].substr(household[i].find(' ') + 1)), std::string::npos) << answer;

    ASSERT_TRUE(closeWelcomePanel(*desktop, session, kobble->pid)) << "the panel for the newcomers";

    // The battery runs low: a pet brings its card, and "Later" puts it away.
    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(restingCard(debugVerb, "day-05-battery-card", withCard)) << kobble->session.output();
    ASSERT_TRUE(logSays(home, "A card of batt is shown")) << home.diagnosticsLog();
    EXPECT_TRUE(waitForBringer(debugVerb, "day-06-battery-brought")) << "no pet came to the card";
    const auto card = drawnBounds(withCard, cardStrip());
    ASSERT_TRUE(card);
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    EXPECT_TRUE(clickUntil(*later, "day-07-battery-later",
                           [&](const QImage& shot) { return drawnPixels(shot, *card) < card->width() * card->height() / 4; }))
        << kobble->session.output();

    // Midday: the tray opens the panel, clicked at the right end of the right-hand monitor's top bar.
    const auto activate = [&] { return clickTray(session, kobble->pid, 3800); };
    const QRect rightTop(1920, 0, 1920, 700);
    // Clicked again until it shows, or goes.
    const auto trayUntil = [&](const std::string& name, bool open) {
        return pollUntil(
            [&] {
                return activate() && waitForScreen(name, [&](const QImage& shot) {
                           return open ? drawnPixels(shot, rightTop) > 150'000 : drawnPixels(shot, rightTop) == 0;
                       }, patience);
            },
            startSeconds);
    };
    ASSERT_TRUE(trayUntil("day-08-panel", true)) << kobble->session.output();

    // An app page: the Sports tile, found by its colour, opens its page in the panel.
    QImage withPanel = desktop->screenshot();
    const auto panel = drawnBounds(withPanel, rightTop);
    ASSERT_TRUE(panel);
    const QColor sports(0x1E, 0x8A, 0x4C);
    const auto sportsTile = filledWith(withPanel, *panel, sports);
    ASSERT_TRUE(sportsTile) << "no Sports tile on the panel's home page";
    // Clicked once the page has begun to come: a second click would land on the page.
    ASSERT_TRUE(clickUntil(*sportsTile, "day-09-app-page-coming", [&](const QImage& shot) {
        return !filledWith(shot, QRect(*sportsTile - QPoint(30, 30), QSize(60, 60)), sports);
    })) << kobble->session.output();
    QImage appPage;
    EXPECT_TRUE(stillArea("day-09-app-page", *panel, panel->width() * panel->height() * 9 / 10, appPage));
    EXPECT_FALSE(filledWith(appPage, QRect(*sportsTile - QPoint(30, 30), QSize(60, 60)), sports)) << "the home page stayed";
    // The tray again closes the panel, and once more opens it on its home page.
    ASSERT_TRUE(trayUntil("day-10-panel-closed", false));
    ASSERT_TRUE(trayUntil("day-11-panel-home", true));
    QImage homePage;
    ASSERT_TRUE(stillArea("day-11-panel-home", *panel, 150'000, homePage));

    // The header's last button opens the settings window.
    const QPoint gear(panel->left() + 544, panel->top() + 46);
    ASSERT_TRUE(clickUntil(gear, "day-12-settings-asked", [&](const QImage&) { return windowNamed(*desktop, "Settings", false) != XCB_NONE; }))
        << kobble->session.output();
    const xcb_window_t settingsWindow = windowNamed(*desktop, "Settings");
    QImage settings;
    ASSERT_TRUE(stillArea("day-12-settings", QRect(0, 0, 1920, 880), 400'000, settings)) << kobble->session.output();

    // The first row of pill segments on General is the pets' size, found down the track's right
    // end, clear of the labels; "Large" is its last third.
    const QPoint inside = windowOrigin(*desktop, settingsWindow);
    constexpr QRgb segmentTrack = 0xfff1eff4;
    auto sizes = firstTrack(settings, inside.x() + 864, inside.y() + 60, segmentTrack, 36);
    ASSERT_TRUE(sizes) << "no pet size row in the settings window";
    sizes->rx() = inside.x() + 821;
    const int medium = usualTallestOnTheFloor(*desktop);
    const auto stored = [&] {
        const std::string record = storedValue(home, "settings");
        return record.find("\"petSize\":\"large\"") != std::string::npos;
    };
    ASSERT_TRUE(clickUntil(*sizes, "day-13-large-chosen", [&](const QImage&) { return stored(); })) << storedValue(home, "settings");
    ASSERT_TRUE(waitForScreen("day-14-large-pets", [&](const QImage& shot) { return tallestOnTheFloor(shot) >= medium * 115 / 100; }))
        << "the pets stayed " << medium << " pixels tall";
    const int large = tallestOnTheFloor(desktop->screenshot());

    // Afternoon: a text copied in another application is held with the hot key, and given back
    // from the panel's "Holding for you" card; it is on the clipboard again.
    const std::string copiedText = "Buy oat milk on the way home";
    const auto holding = [&](const std::string& text, double seconds = startSeconds) {
        return pollUntil([&] { return storedValue(home, "heldItems").find(text) != std::string::npos; }, seconds);
    };
    {
        Copier copier(QString::fromStdString(copiedText));
        ASSERT_TRUE(copier.copied()) << "the other application did not copy";
        // A pet busy with a card says so and takes nothing: the user presses the keys again.
        ASSERT_TRUE(pollUntil([&] { return xdotool({"key", "ctrl+alt+c"}) && holding(copiedText, patience); }, 2 * startSeconds))
            << home.diagnosticsLog();
    }
    keepScreen("day-15-held");
    const auto takeBack = [&](const std::string& name) {
        // The panel opened afresh on its home page, the card's one primary button under the header.
        if (drawnPixels(desktop->screenshot(), rightTop) > 0 && !trayUntil(name + "-closed", false)) return false;
        QImage withHolding;
        if (!trayUntil(name + "-panel", true) || !stillArea(name + "-panel", rightTop, 150'000, withHolding)) return false;
        const auto button = filledWith(withHolding, QRect(panel->left(), 80, panel->width(), 180), QColor(0xFF, 0x9A, 0x62));
        if (!button) return false;
        return clickUntil(*button, name, [&](const QImage&) { return storedValue(home, "heldItems").find("\"title\"") == std::string::npos; });
    };
    ASSERT_TRUE(takeBack("day-16-given-back")) << storedValue(home, "heldItems");
    EXPECT_EQ(pasted(), copiedText);

    // Evening: one more thing to hold, a note, and the session ends. SIGTERM saves, and the next
    // start brings back the pets at their size, no onboarding, and the note, still held.
    const std::string note = "Call Sam about Saturday";
    const auto [noted, said] = verb({"hold-note", note});
    EXPECT_EQ(noted, 0) << said;
    ASSERT_TRUE(holding(note));
    keepScreen("day-17-note-held");
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_TRUE(home.diagnosticsLog().ends_with(" quit\n")) << home.diagnosticsLog();

    kobble = std::make_unique<Kobble>(home, "day-again", sessionBus, buses, true);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    EXPECT_TRUE(waitForScreen("day-18-next-start", [&](const QImage& shot) { return tallestOnTheFloor(shot) >= large * 9 / 10; }))
        << "the pets came back smaller than " << large << " pixels";
    EXPECT_EQ(windowNamed(*desktop, "Welcome to Kobble", false), XCB_NONE) << "the onboarding came again";
    EXPECT_EQ(home.storedHousehold(), household);
    EXPECT_TRUE(stored()) << storedValue(home, "settings");
    ASSERT_TRUE(takeBack("day-19-note-given-back")) << storedValue(home, "heldItems");
    EXPECT_EQ(pasted(), note);
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// A second program dragging a file, as a file manager does: it starts the drag once the pointer
// has moved 40 pixels with the button down, and says how the drag ended.
struct DragPeer {
    QProcess process;
    QStringList lines;
    DragPeer(QRect window, const fs::path& file) {
        process.setProcessEnvironment(ClipboardPeer::onTheDisplay());
        process.start(KOBBLE_DRAG_PEER, {QString::number(window.x()), QString::number(window.y()),
                                         QString::number(window.width()), QString::number(window.height()),
                                         QString::fromStdString(file.string())});
        process.waitForStarted(kobble::test::patienceMs);
    }
    ~DragPeer() {
        process.kill();
        process.waitForFinished();
    }
    bool said(const QString& line) {
        while (process.canReadLine() || process.waitForReadyRead(0))
            while (process.canReadLine()) lines.push_back(QString::fromUtf8(process.readLine()).trimmed());
        return lines.contains(line);
    }
};

// A file another program drags across the desktop: as the pointer comes near the pets, targets
// rise over them with "Hold this?"; the one under the pointer lights up, and at the release over it
// the targets go and the pet holds the file, even where it walked on after its ring lit up.
TEST_F(KobbleDesktop, aFileDraggedFromAnotherProgramBringsTheDropTargets) {
    Home home;
    const fs::path file = home.root / "Boarding pass.pdf";
    std::ofstream(file) << "%PDF-1.4\n% a boarding pass\n";
    Kobble kobble(home, "drop");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("drop-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    const QRect window(100, 300, 300, 120);
    const QPoint press(130, 360);
    // The lit target's outline, drawn in its own colour.
    const QRgb litOutline = QColor("#FFD76A").darker(130).rgb();
    const auto lit = [&](const QImage& shot) {
        const auto outline = colourBounds(shot, litOutline);
        return outline && outline->width() > 40;
    };
    const auto move = [&](QPoint to) { return xdotool({"mousemove", std::to_string(to.x()), std::to_string(to.y())}); };
    std::map<std::string, int> misses; // why attempts failed, for the report
    const auto report = [&] {
        std::string text;
        for (const auto& [why, count] : misses) text += why + ": " + std::to_string(count) + "\n";
        return text;
    };

    const auto dragOntoAPet = [&] {
        DragPeer peer(window, file);
        if (!pollUntil([&] { return peer.said("ready"); }, startSeconds)) return ++misses["the peer showed no window"], false;
        if (!move(press) || !xdotool({"mousedown", "1"})) return ++misses["xdotool failed"], false;
        // Moved a few pixels at a time, as a hand would, until the peer's drag begins.
        QPoint at = press;
        while (!peer.said("dragging") && at.x() < window.right() - 10) {
            at += QPoint(3, 0);
            if (!move(at)) return ++misses["xdotool failed"], false;
        }
        if (!peer.said("dragging")) return xdotool({"mouseup", "1"}), ++misses["the peer did not drag"], false;

        // Toward a pet on the floor until its target lights up under the pointer; a pet that walks
        // on is followed, and a few points' wiggle keeps the drag telling the overlay where it is.
        const bool reached = pollUntil(
            [&] {
                const QImage shot = desktop->screenshot();
                if (lit(shot)) return render::test::savePicture(shot, artifacts() / "drop-3-lit.png"), true;
                render::test::savePicture(shot, artifacts() / "drop-2-targets.png");
                const auto pet = screenPets.widestFigure(shot, paws());
                if (!pet) return false;
                const QPoint onPet = pet->center() + QPoint(at.x() % 2 ? 2 : -2, -8);
                for (QPoint step = at; step != onPet;) {
                    const QPoint left = onPet - step;
                    step += QPoint(std::clamp(left.x(), -120, 120), std::clamp(left.y(), -120, 120));
                    if (!move(step)) return false;
                }
                at = onPet;
                return false;
            },
            startSeconds);
        if (!xdotool({"mouseup", "1"})) return ++misses["xdotool failed"], false;
        if (!reached) return ++misses["no target lit up under the pointer"], false;
        if (!waitForScreen("drop-4-released", [&](const QImage& shot) { return !lit(shot); }))
            return ++misses["the targets stayed after the release"], false;
        // The pet took the file: the drag ends copied, and the file is among what is held.
        if (!pollUntil([&] { return peer.said("copied"); }, startSeconds)) return ++misses["the drop was refused"], false;
        return pollUntil([&] { return storedValue(home, "heldItems").find("Boarding pass.pdf") != std::string::npos; },
                         startSeconds) ||
               (++misses["the pet held nothing"], false);
    };
    ASSERT_TRUE(pollUntil(dragOntoAPet, 6 * startSeconds)) << report() << kobble.session.output();
    EXPECT_TRUE(logSays(home, "drop target shown")) << home.diagnosticsLog();
    // A drop the dragging program was told a lit ring takes goes to its pet, every time.
    EXPECT_FALSE(misses.contains("the pet held nothing")) << report();
    // Kept to look at: the pet with the file in its arms.
    const auto holding = [&](const QImage& shot) {
        const auto pet = screenPets.widestFigure(shot, floor());
        if (!pet) return false;
        const QRect around = pet->adjusted(-120, -160, 120, 20).intersected(shot.rect());
        return render::test::savePicture(shot.copy(around), artifacts() / "drop-5-held-close.png");
    };
    EXPECT_TRUE(waitForScreen("drop-5-held", holding));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The school plan as stored: the text under its key, empty while none is.
std::string storedPlan(const Home& home) {
    SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement plan(db, "SELECT value FROM kv WHERE key = 'schoolPlan'");
    return plan.executeStep() ? plan.getColumn(0).getString() : std::string();
}

// The planner opened by its kobble: link from a terminal, a class added with a click and the
// keyboard, and the class still in the plan, and on the timetable, after a restart.
TEST_F(KobbleDesktop, aClassAddedInThePlannerSurvivesARestart) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    auto kobble = std::make_unique<Kobble>(home, "planner", sessionBus);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("planner-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();
    const auto openPlanner = [&] {
        Program run({KOBBLE_BINARY, "kobble://open?screen=planner"}, joined(home.environment(), {}, sessionBus),
                    home.root / "link.log");
        return run.waitForExit(startSeconds) == 0 ? windowNamed(*desktop, "School planner") : xcb_window_t(XCB_NONE);
    };

    const xcb_window_t planner = openPlanner();
    ASSERT_NE(planner, XCB_NONE) << kobble->session.output();
    keepScreen("planner-2-opened");
    // "Add a class" stands under the title, at the window's leading edge.
    const QPoint add = windowOrigin(*desktop, planner) + QPoint(70, 90);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(add.x()), std::to_string(add.y())}) && xdotool({"click", "1"}));
    ASSERT_TRUE(typeInto(planner, {"B", "i", "o", "l", "o", "g", "y", "Return"}));
    ASSERT_TRUE(pollUntil([&] { return storedPlan(home).find("\"Biology\"") != std::string::npos; }, startSeconds))
        << storedPlan(home);
    keepScreen("planner-3-class-added");

    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    kobble = std::make_unique<Kobble>(home, "planner-again", sessionBus);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    // Up before the link is handed to it, or the link's own run would be the one that starts.
    ASSERT_TRUE(waitForScreen("planner-4-pets-again", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();
    const xcb_window_t again = openPlanner();
    ASSERT_NE(again, XCB_NONE) << kobble->session.output();
    // The class's block, Monday's from 09:00 in the first column, in the new class's blue.
    EXPECT_TRUE(waitForScreen("planner-5-restarted", [&](const QImage& shot) {
        const QRect monday(windowOrigin(*desktop, again) + QPoint(66, 150), QSize(100, 150));
        int blue = 0;
        for (int y = monday.top(); y <= monday.bottom(); ++y)
            for (int x = monday.left(); x <= monday.right(); ++x)
                blue += shot.valid(x, y) && shot.pixel(x, y) == qRgb(0x4F, 0x7C, 0xFF);
        return blue > 1000;
    })) << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_NE(storedPlan(home).find("\"Biology\""), std::string::npos);
}

// A show put on from the command line plays above the floor with its panel, and once its curtain
// has fallen the household remembers it.
TEST_F(KobbleDesktop, aShowPutOnFromTheCommandLinePlaysAndIsRemembered) {
    BusRun run("show");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "show-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);

    const auto [started, said] = verb({"show", "contest.bake", "--speed", "4"});
    EXPECT_EQ(started, 0) << said;
    EXPECT_NE(said.find("Curtain up"), std::string::npos) << said;
    // The panel floats over the strip, well above the pets' heads, and the cast comes on below it.
    const QRect abovePets(0, screen().height() - 300, screen().width(), 200);
    EXPECT_TRUE(waitForScreen(
        "show-2-playing",
        [&](const QImage& shot) {
            const auto panel = drawnBounds(shot, abovePets);
            if (!panel || drawnPixels(shot, *panel) < 5'000) return false;
            const QRect strip(panel->center().x() - 320, floor().top(), 640, floor().height());
            return drawnPixels(shot, strip) > 3'000;
        },
        patience))
        << kobble.session.output();
    // While it plays the development verbs tell how far it got and picture its strip.
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const auto [asked, status] = debugVerb({"show-status"});
    EXPECT_EQ(asked, 0) << status;
    EXPECT_NE(status.find("contest.bake "), std::string::npos) << status;
    // Half-way the contestants work at their stations under the panel.
    const auto progress = [&] {
        const std::string said = debugVerb({"show-status"}).second;
        const auto blank = said.find(' ');
        return blank == std::string::npos ? -1 : std::atoi(said.c_str() + blank + 1);
    };
    EXPECT_TRUE(pollUntil([&] { return progress() >= 40; }, patience)) << debugVerb({"show-status"}).second;
    const auto [framed, path] = debugVerb({"show-frame", "contest.png"});
    ASSERT_EQ(framed, 0) << path;
    const QImage strip(QString::fromStdString((home.data() / "debug" / "contest.png").string()));
    EXPECT_FALSE(strip.isNull()) << path;
    strip.save(QString::fromStdString((artifacts() / "show-3-strip.png").string()));
    std::string told;
    EXPECT_TRUE(pollUntil(
        [&] {
            told = verb({"shows"}).second;
            return told.find("The Great Desk Bake, day") != std::string::npos;
        },
        kBakeAtSpeedFour))
        << told;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The evening news and then a campfire, put on from the command line, play through on the floor;
// half-way each is pictured with its props.
TEST_F(KobbleDesktop, theEveningNewsAndThenACampfirePlayFromTheCommandLine) {
    BusRun run("calm-shows");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "calm-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const auto status = [&] { return debugVerb({"show-status"}).second; };
    const auto progress = [&](const std::string& show) {
        const std::string said = status();
        return said.starts_with(show + " ") ? std::atoi(said.c_str() + show.size() + 1) : -1;
    };
    for (const auto& [show, picture] : {std::pair{std::string("news.evening"), "news"},
                                        std::pair{std::string("calm.campfire"), "campfire"}}) {
        SCOPED_TRACE(show);
        const auto [started, said] = verb({"show", show, "--speed", "4"});
        ASSERT_EQ(started, 0) << said;
        EXPECT_TRUE(pollUntil([&] { return progress(show) >= 40; }, patience)) << status();
        const auto [framed, path] = debugVerb({"show-frame", std::string(picture) + ".png"});
        ASSERT_EQ(framed, 0) << path;
        const QImage strip(QString::fromStdString((home.data() / "debug" / (std::string(picture) + ".png")).string()));
        EXPECT_FALSE(strip.isNull()) << path;
        strip.save(QString::fromStdString((artifacts() / ("calm-" + std::string(picture) + "-strip.png")).string()));
        desktop->screenshot().save(QString::fromStdString((artifacts() / ("calm-" + std::string(picture) + "-screen.png")).string()));
        // The props go up with the piece: the news desk and the weather map, the campfire.
        EXPECT_EQ(status().find("(0 props)"), std::string::npos) << status();
        EXPECT_TRUE(pollUntil([&] { return status().starts_with("no show"); }, 60)) << status();
    }
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, theDebugVerbsStartAChaseAndWriteAFrameIntoThePrivateFolder) {
    BusRun run("debug");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "debug-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    const auto [listed, verbs] = verb({});
    EXPECT_EQ(listed, 0) << verbs;
    EXPECT_NE(verbs.find("chase TRICK"), std::string::npos) << verbs;
    const auto [unknown, named] = verb({"chase", "cartwheel"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("sprint, juke"), std::string::npos) << named;
    const auto [outside, refusal] = verb({"project-frame", "../frame.png"});
    EXPECT_EQ(outside, 1) << refusal;

    const auto [chased, said] = takenOnceInView(verb, {"chase", "sprint"});
    EXPECT_TRUE(chased) << said;
    EXPECT_NE(said.find("A chase starts"), std::string::npos) << said;
    const auto [framed, path] = verb({"project-frame", "pets.png"});
    ASSERT_EQ(framed, 0) << path;
    const auto picture = home.data() / "debug" / "pets.png";
    EXPECT_NE(path.find(picture.string()), std::string::npos) << path;
    EXPECT_EQ(std::filesystem::status(picture.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    const QImage frame(QString::fromStdString(picture.string()));
    ASSERT_FALSE(frame.isNull());
    frame.save(QString::fromStdString((artifacts() / "debug-2-frame.png").string()));
    int drawn = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) drawn += frame.pixelColor(x, y) != QColor("#CFE8F5") ? 1 : 0;
    EXPECT_GT(drawn, 300) << "a pet over the pale sky";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aFightPlayedFromTheDebugVerbsEndsWhenItsCardIsClicked) {
    BusRun run("surprise");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "surprise-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    EXPECT_EQ(verb({"surprise", "no.such.surprise"}).first, 1);
    // The user's "Step in on pet drama" is off at first: the verb offers the fight's choices anyway.
    const auto [played, cast] = verb({"surprise", "fight", "--choices"});
    ASSERT_EQ(played, 0) << cast;
    EXPECT_NE(cast.find("Playing fight"), std::string::npos) << cast;
    // The card comes with the script's first step, a tick or two later.
    std::string where;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto [found, said] = verb({"surprise-card"});
            where = said;
            return found == 0;
        },
        startSeconds))
        << where;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(where.c_str(), "%d %d", &x, &y), 2) << where;
    const QRect around(x - 150, y - 80, 300, 160);
    ASSERT_TRUE(waitForScreen("surprise-2-card", [&](const QImage& shot) { return drawnPixels(shot, around) > 2000; }));
    // A click on the first choice ends the fight: its card leaves the screen.
    EXPECT_TRUE(clickUntil(QPoint(x, y), "surprise-3-picked", [&](const QImage&) { return verb({"surprise-card"}).first == 1; }))
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aSurpriseAskedForFromTheCommandLineIsPlayedByItsCast) {
    BusRun run("surprise-me");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "surprise-me-1-pets"));
    const auto verb = typedVerbs(home, sessionBus);
    std::string status;
    // The household picks the surprise and its cast; the stage plays it with those pets.
    ASSERT_TRUE(pollUntil(
        [&] {
            if (verb({"surprise"}).first != 0) return false;
            status = verb({"debug", "surprise-status"}).second;
            return status.find(" is a") != std::string::npos;
        },
        startSeconds))
        << status << home.diagnosticsLog();
    EXPECT_TRUE(waitForScreen("surprise-me-2-playing", [&](const QImage& shot) { return drawnPixels(shot, floor()) > 300; }));
    const auto [again, refused] = verb({"surprise"});
    EXPECT_NE(again, 0) << "one surprise at a time";
    // A fight is a surprise too, and the household names it first.
    const bool fight = status.starts_with("fight:");
    EXPECT_NE(refused.find(fight ? "The pets are in the middle of a fight." : "A surprise is already running."), std::string::npos)
        << status << "\n" << refused;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// The middle of the first of the panel's answers: the topmost run of their fill in the panel's
// left half, which the panel's own white around them only nearly matches.
std::optional<QPoint> firstAnswer(const QImage& shot, const QRect& panel) {
    const QColor fill(0xF6, 0xF4, 0xF8);
    const auto isFill = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) + std::abs(c.blue() - fill.blue()) < 5;
    };
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        int run = 0, end = 0;
        for (int x = panel.left(); x <= panel.center().x(); ++x)
            if (isFill(x, y) && ++run > 60) end = x;
        if (end > 0 && y + 10 <= panel.bottom() && isFill(end - 30, y + 10)) return QPoint(end - 30, y + 10);
    }
    return std::nullopt;
}

// The user clicks the first answer, the pick is marked as the user's, the reveal marks the right
// answer in green, and the trail says whether the pick was right.
void KobbleDesktop::answerInTheShowPanel(BusRun& run, const std::string& show, const std::string& name) {
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, name + "-1-pets"));
    Program start({KOBBLE_BINARY, "show", show, "--speed", "2"}, joined(home.environment(), {}, sessionBus),
                  home.root / "verb.log");
    ASSERT_EQ(start.waitForExit(startSeconds), 0) << start.output();
    const QRect abovePets(0, screen().height() - 340, screen().width(), 240);
    std::optional<QPoint> answer;
    const auto findAnswer = [&](const QImage& shot) {
        const auto panel = drawnBounds(shot, abovePets);
        answer = panel ? firstAnswer(shot, *panel) : std::nullopt;
        return answer.has_value();
    };
    ASSERT_TRUE(waitForScreen(name + "-2-question", findAnswer, patience)) << kobble.session.output();
    // Pixels of one colour in the band above the pets.
    const auto painted = [&](const QImage& shot, QRgb colour) {
        int count = 0;
        for (int y = abovePets.top(); y <= abovePets.bottom(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) count += shot.pixel(x, y) == colour;
        return count;
    };
    // The stage is held while the question stands, so a busy machine's click still comes before
    // the round ends. The pick: the answer is marked as the user's until the reveal. A screen
    // lagging the held stage can show the panel a few frames back: each try looks for the answer
    // on a new screenshot, and clicks once the overlay takes the pointer there.
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_TRUE(holdOnceReady(verb, [&] { return findAnswer(desktop->screenshot()); }, startSeconds));
    const auto pick = [&] {
        return findAnswer(desktop->screenshot()) &&
               xdotool({"mousemove", std::to_string(answer->x()), std::to_string(answer->y())}) &&
               pollUntil([&] { return pointerTaken(); }, patience) && xdotool({"click", "1"}) &&
               waitForScreen(name + "-3-picked", [&](const QImage& shot) { return painted(shot, qRgb(0xFF, 0xF1, 0xD6)) > 200; }, patience);
    };
    ASSERT_TRUE(pollUntil(pick, startSeconds)) << kobble.session.output();
    verb({"hold", "off"});
    // The reveal: the right answer turns green.
    EXPECT_TRUE(waitForScreen(name + "-4-reveal", [&](const QImage& shot) { return painted(shot, qRgb(0xDD, 0xF5, 0xE5)) > 200; }, patience))
        << kobble.session.output();
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("show youGotIt") != std::string::npos; }, 60))
        << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The survey quiz: the reveal marks the top answer.
TEST_F(KobbleDesktop, aSurveyAnsweredInTheShowPanelIsJudgedAndNoted) {
    BusRun run("survey");
    answerInTheShowPanel(run, "quiz.survey", "survey");
}

TEST_F(KobbleDesktop, aDebugGoalIsActedOutOnTheFloorAndItsBoardDropsInAtTheTop) {
    BusRun run("debug");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "sports-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [unknown, named] = verb({"goal", "--style", "dance"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("reenact, celebrate"), std::string::npos) << named;

    const QImage alone = desktop->screenshot();
    const int petsAlone = drawnPixels(alone, bottom());
    // The sign's board is the one large white shape of the play.
    const auto white = [&](const QImage& shot) {
        int count = 0;
        const QRect band = bottom();
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) count += shot.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        return count;
    };
    const int whiteAlone = white(alone);
    const auto [played, said] = verb({"goal", "--style", "reenact"});
    ASSERT_EQ(played, 0) << said;
    EXPECT_NE(said.find("A sports moment plays"), std::string::npos) << said;
    // The board: a panel in the team's colours under the top of the screen.
    const QRect top(0, 0, screen().width(), 200);
    EXPECT_TRUE(waitForScreen("sports-2-board", [&](const QImage& shot) { return screenPets.flatPixels(shot, top) > 3000; }, patience))
        << kobble.session.output();
    // The play: the goal, its net and the ball among the pets, then the score held up on a sign.
    EXPECT_TRUE(waitForScreen(
        "sports-3-play", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 6000; }, patience))
        << kobble.session.output();
    EXPECT_TRUE(waitForScreen(
        "sports-4-sign", [&](const QImage& shot) { return white(shot) > whiteAlone + 4000; }, patience))
        << kobble.session.output();
    const auto [bannered, told] = verb({"banner", "GO", "TEAM", "GO"});
    EXPECT_EQ(bannered, 0) << told;
    // The jumpers hang with their boards a little under the top of the screen, below the board.
    const QRect air(0, 90, screen().width(), 240);
    EXPECT_TRUE(waitForScreen("sports-5-banner", [&](const QImage& shot) { return drawnPixels(shot, air) > 3000; }, patience))
        << kobble.session.output();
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
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(screen().width() / 4), std::to_string(screen().height() / 2)}));
    EXPECT_TRUE(pollUntil([&] { return pointerTaken(); }, patience)) << "the desktop below took the pointer";
    ASSERT_TRUE(xdotool({"click", "1"}));
    // The hint's dark capsule, centred near the top of the monitor under the pointer.
    const auto capsule = [](const QImage& shot) {
        int ink = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 660; x < 1260; ++x) ink += shot.pixel(x, y) == qRgb(0x24, 0x1F, 0x2B) ? 1 : 0;
        return ink;
    };
    EXPECT_TRUE(waitForScreen("studio-3-hint", [&](const QImage& shot) { return capsule(shot) > 1000; }))
        << "no hint over the backdrop's top";

    const auto [off, gone] = verb({"studio"});
    ASSERT_EQ(off, 0) << gone;
    EXPECT_NE(gone.find("Studio mode off."), std::string::npos) << gone;
    EXPECT_TRUE(waitForScreen("studio-4-off", [&](const QImage& shot) { return drawnPixels(shot, sky) < 0.01 * skyPixels; }))
        << "the desktop shows again";
    EXPECT_TRUE(pollUntil([&] { return !pointerTaken(); }, patience)) << "the pointer passes to the desktop again";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A visitor sent from the command line walks in, takes a pet's spot and, clicked, flees.
TEST_F(KobbleDesktop, aVisitorSentByTheDebugVerbIsClickedAndFlees) {
    BusRun run("opp");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "opp-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    const auto [refused, why] = verb({"opp", "Lion", "spot"});
    EXPECT_EQ(refused, 1) << why;
    // Sent once a pet has walked into view, it takes its spot: "lion spot lingering at X Y", its
    // feet in screen pixels. Held there, it stays while the pointer goes over it and the overlay
    // takes the pointer; clicked, it flees once the stage goes on.
    std::string said, state;
    bool taken = false;
    std::tie(taken, said) = takenOnceInView(verb, {"opp", "lion", "spot"});
    ASSERT_TRUE(taken) << said;
    EXPECT_NE(said.find("lion spot approaching"), std::string::npos) << said;
    const auto lingering = [&] {
        state = verb({"opp"}).second;
        return state.find("lingering at") != std::string::npos;
    };
    ASSERT_TRUE(holdOnceReady(verb, lingering, patience)) << state;
    keepScreen("opp-2-in-the-spot");
    std::istringstream words(state.substr(state.find(" at ") + 4));
    int x = 0, y = 0;
    words >> x >> y;
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(x), std::to_string(y - 30)})) << state;
    EXPECT_TRUE(pollUntil([&] { return pointerTaken(); }, startSeconds)) << state;
    ASSERT_TRUE(xdotool({"click", "1"}));
    verb({"hold", "off"});
    EXPECT_TRUE(pollUntil(
        [&] {
            state = verb({"opp"}).second;
            return state.find("fleeing") != std::string::npos || state.find("No visitor") != std::string::npos;
        },
        startSeconds))
        << state;
    keepScreen("opp-3-fleeing");
    EXPECT_TRUE(pollUntil([&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }, patience));
    keepScreen("opp-4-gone");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The riddle giant: the giant blurts a wrong answer while the user picks one of the riddle's
// answers in the panel; the reveal shows the right one.
// About a minute: the show plays from its question to its reveal.
TEST_F(KobbleDesktop, aRiddleOfTheGiantAnsweredInTheShowPanelIsJudgedAndNoted) {
    BusRun run("giant");
    answerInTheShowPanel(run, "giant.riddles", "giant");
}

// Where `kobble debug chase` says the first chase's two pets stand, their feet in screen pixels:
// "Max chases Bella: chaser at 700 1080, runner at 830 1080".
struct ChaseSeen {
    QPoint chaser, runner;
};
std::optional<ChaseSeen> chaseSeen(const std::string& said) {
    const auto point = [&](const std::string& label) -> std::optional<QPoint> {
        const auto at = said.find(label);
        if (at == std::string::npos) return std::nullopt;
        std::istringstream words(said.substr(at + label.size()));
        int x = 0, y = 0;
        if (!(words >> x >> y)) return std::nullopt;
        return QPoint(x, y);
    };
    const auto chaser = point("chaser at ");
    const auto runner = point("runner at ");
    if (!chaser || !runner) return std::nullopt;
    return ChaseSeen{*chaser, *runner};
}

TEST_F(KobbleDesktop, aChaserRunsAfterThePetItChasesUntilTheChaseEnds) {
    BusRun run("chase");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "chase-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_NE(verb({"chase"}).second.find("No chase."), std::string::npos);
    auto [chased, said] = takenOnceInView(verb, {"chase", "sprint"});
    ASSERT_TRUE(chased) << said;

    // The chaser's every position while the chase runs, beside where the runner stood then.
    std::vector<ChaseSeen> seen;
    QImage running;
    // Before its first leg the chase is not told yet.
    const bool ended = pollUntil(
        [&] {
            said = verb({"chase"}).second;
            if (said.find("No chase.") != std::string::npos) return !seen.empty();
            if (const auto now = chaseSeen(said)) {
                seen.push_back(*now);
                if (seen.size() == 2) running = desktop->screenshot();
            }
            return false;
        },
        60);
    // The two pets as the screen showed them early in the chase, close up.
    if (!running.isNull() && seen.size() >= 2) {
        const int left = std::max(0, std::min(seen[1].chaser.x(), seen[1].runner.x()) - 300);
        const QRect around(left, running.height() - 160, 900, 160);
        render::test::savePicture(running.copy(around), artifacts() / "chase-2-running.png");
        EXPECT_GT(drawnPixels(running, around), 300) << "both pets in view";
    }
    std::string track;
    for (const ChaseSeen& look : seen)
        track += std::to_string(look.chaser.x()) + " after " + std::to_string(look.runner.x()) + "; ";
    ASSERT_GE(seen.size(), 2u) << said;
    EXPECT_TRUE(ended) << "a chase ends, caught or given up: " << track;
    // Following: between two looks the chaser covered a pet's length or more toward where the
    // runner had been.
    const auto followed = [&] {
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; j < seen.size(); ++j) {
                const int moved = seen[j].chaser.x() - seen[i].chaser.x();
                const int toward = seen[i].runner.x() - seen[i].chaser.x();
                if (std::abs(moved) >= 48 && (moved > 0) == (toward > 0)) return true;
            }
        return false;
    }();
    EXPECT_TRUE(followed) << track;
    keepScreen("chase-3-over");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aDebugCardIsShownByTheRefereeUnderItsNameStripAndAClubsPanelSpellsTheGoal) {
    BusRun run("matchday");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "matchday-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto count = [](const QImage& shot, const QRect& area, QRgb colour) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) found += shot.pixel(x, y) == colour ? 1 : 0;
        return found;
    };
    // A card the score service names no colour for: a red one, under a red "RED CARD" strip.
    const QRgb red = qRgb(0xD7, 0x26, 0x3D);
    const QRect lower(0, screen().height() - 420, screen().width(), 420);
    const int redAlone = count(desktop->screenshot(), lower, red);
    const auto [booked, said] = verb({"goal", "--kind", "card"});
    ASSERT_EQ(booked, 0) << said;
    int withStrip = 0;
    EXPECT_TRUE(waitForScreen("matchday-2-strip", [&](const QImage& shot) {
        withStrip = count(shot, lower, red);
        return withStrip > redAlone + 1500;
    }, patience)) << kobble.session.output();
    // Then the card itself, held up by the referee.
    EXPECT_TRUE(waitForScreen("matchday-3-card", [&](const QImage& shot) { return count(shot, lower, red) > withStrip + 150; }, patience))
        << kobble.session.output();
    const auto [refused, told] = verb({"club-goal", "rocket", "#EF0107", "#FFFFFF"});
    EXPECT_EQ(refused, 1);
    EXPECT_NE(told.find("cannon, seagulls"), std::string::npos) << told;
    const auto [shown, answer] = verb({"club-goal", "cannon", "#EF0107", "#FFFFFF"});
    ASSERT_EQ(shown, 0) << answer;
    const QRect top(0, 0, screen().width(), 260);
    EXPECT_TRUE(waitForScreen("matchday-4-club-goal", [&](const QImage& shot) { return count(shot, top, qRgb(0xEF, 0x01, 0x07)) > 8000; }, patience))
        << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

TEST_F(KobbleDesktop, aDebugPartyLinesTheFansUpWithTheirPropsUnderTheGoalBoard) {
    BusRun run("party");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "party-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [unknown, named] = verb({"party", "no.such.piece"});
    EXPECT_EQ(unknown, 1);
    EXPECT_NE(named.find("puddle.conga"), std::string::npos) << named;
    const int petsAlone = drawnPixels(desktop->screenshot(), bottom());
    const auto [played, said] = verb({"party", "puddle.conga"});
    ASSERT_EQ(played, 0) << said;
    const QRect top(0, 0, screen().width(), 200);
    EXPECT_TRUE(waitForScreen("party-2-board", [&](const QImage& shot) { return screenPets.flatPixels(shot, top) > 3000; }, patience))
        << kobble.session.output();
    // The fans with their props and clothes, dancing; then the score held up on a sign.
    EXPECT_TRUE(waitForScreen("party-3-dance", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 1500; }, patience))
        << kobble.session.output();
    // The sign's orange stripe, raised 4.8 s into the piece.
    const auto stripe = [&](const QImage& shot) {
        int found = 0;
        const QRect lower(0, screen().height() - 420, screen().width(), 420);
        for (int y = lower.top(); y <= lower.bottom(); ++y)
            for (int x = lower.left(); x <= lower.right(); ++x) found += shot.pixel(x, y) == qRgb(0xFF, 0x9A, 0x62) ? 1 : 0;
        return found;
    };
    EXPECT_TRUE(waitForScreen("party-4-sign", [&](const QImage& shot) { return stripe(shot) > 300; }, patience)) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Near-exact colour bounds of a filled area in `shot`: a drawn pill button of that colour.
std::optional<QRect> pillBounds(const QImage& shot, QColor colour, const QRect& within) {
    QRect bounds;
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 12) {
                bounds |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    return count < 100 ? std::nullopt : std::optional(bounds);
}

// A pet sent away for good from its menu, as a user does it: the menu's last row, then both
// questions. The first time "Let them stay" on the scene's card keeps it; the second time "Skip to
// the end…" and "Yes, skip" send it off at once, and after a restart the household has one pet less.
TEST_F(KobbleDesktop, aPetSentAwayForGoodCanStayOrSkipToItsTakeoffAndIsGoneAfterARestart) {
    Home home;
    // Quiet hours hold the farewell, and the test may run at night.
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    auto kobble = std::make_unique<Kobble>(home, "farewell-first");
    ASSERT_TRUE(waitForScreen("farewell-0-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    const auto before = home.storedHousehold();
    ASSERT_GE(before.size(), 2u);
    kobble = std::make_unique<Kobble>(home, "farewell-second");
    ASSERT_TRUE(waitForScreen("farewell-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();

    const QRect screen(0, 0, 1920, 1080);
    const QColor primary(0xFF, 0x9A, 0x62);
    // A click where the overlay takes the pointer, as on a card's button.
    const auto click = [&](QPoint at) {
        return xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}) &&
               pollUntil([&] { return pointerTaken(); }, patience) && xdotool({"click", "1"});
    };
    // The menu's last row is "Send away for good…"; both questions are answered with their first button.
    const auto sendAway = [&](const std::string& name, Misses& misses) {
        const auto pet = screenPets.widestFigure(desktop->screenshot(), paws());
        if (!pet || pet->width() < 20) return misses("no pet in view");
        const auto card = openCard(pet->center(), name + "-menu", misses);
        if (!card || card->height() < 300) return misses("not the pet's own menu");
        const QPoint last(card->left() + 60, card->bottom() - 24);
        const QPoint plain(card->left() + 234, last.y());
        if (!xdotool({"mousemove", std::to_string(last.x()), std::to_string(last.y())})) return misses("xdotool failed");
        if (!pollUntil([&] { return desktop->screenshot().pixel(plain) != menuFill; }, patience))
            return misses("the last row did not light up");
        if (!xdotool({"click", "1"})) return misses("xdotool failed");
        for (const auto& [step, colour] : {std::pair{"continue", primary}, std::pair{"send", QColor(0xE5, 0x48, 0x4D)}}) {
            // The question window stands in the middle of a screen, well above the pets.
            const QRect window(0, 0, desktop->screenshot().width(), 900);
            std::optional<QPoint> button;
            if (!waitForScreen(name + "-" + step, [&](const QImage& shot) {
                    button = filledWith(shot, window, colour);
                    return button.has_value();
                }))
                return misses(std::string("no question button: ") + step);
            if (!xdotool({"mousemove", std::to_string(button->x()), std::to_string(button->y())}) || !xdotool({"click", "1"}))
                return misses("xdotool failed");
            pollUntil([&] { return !filledWith(desktop->screenshot(), window, colour); }, patience);
        }
        return true;
    };
    // The scene's card stands over the floor, above the pets, its "Let them stay" in the primary colour.
    const auto stayButton = [&] {
        const QImage shot = desktop->screenshot();
        return pillBounds(shot, primary, QRect(0, 0, shot.width(), 960));
    };

    Misses misses;
    ASSERT_TRUE(pollUntil([&] { return sendAway("farewell-2", misses); }, patience)) << misses.report() << kobble->session.output();
    std::optional<QRect> stay;
    ASSERT_TRUE(waitForScreen("farewell-3-card", [&](const QImage&) { return (stay = stayButton()).has_value(); }, patience))
        << kobble->session.output();
    ASSERT_TRUE(click(stay->center()));
    // The pet stays: the card loses its buttons and goes with the comeback.
    EXPECT_TRUE(waitForScreen("farewell-4-stayed", [&](const QImage&) { return !stayButton(); }, patience))
        << kobble->session.output();

    ASSERT_TRUE(pollUntil([&] { return sendAway("farewell-5", misses); }, patience)) << misses.report() << kobble->session.output();
    ASSERT_TRUE(waitForScreen("farewell-6-card", [&](const QImage&) { return (stay = stayButton()).has_value(); }, patience))
        << kobble->session.output();
    // "Skip to the end…" stands right of "Let them stay", in the quiet pill colour.
    const QRect right(stay->right() + 2, stay->top(), 200, stay->height());
    std::optional<QRect> skip;
    ASSERT_TRUE(waitForScreen("farewell-7-skip", [&](const QImage& shot) {
        return (skip = pillBounds(shot, QColor(0xEB, 0xE7, 0xEF), right)).has_value();
    }));
    ASSERT_TRUE(click(skip->center()));
    // Asked first: "Keep watching" in the primary colour, now behind "Yes, skip" where "Let them
    // stay" began the row.
    std::optional<QRect> keep;
    ASSERT_TRUE(waitForScreen("farewell-8-asked", [&](const QImage&) {
        keep = stayButton();
        return keep && keep->left() > stay->left() + 40;
    }, patience)) << kobble->session.output();
    ASSERT_TRUE(click(QPoint(keep->left() - 44, keep->center().y())));
    // The plane takes off at once and leaves the display; the household lets the pet go.
    EXPECT_TRUE(pollUntil([&] { return home.storedHousehold().size() == before.size() - 1; }, patience))
        << kobble->session.output();
    waitForScreen("farewell-9-gone", [](const QImage&) { return false; }, 1);
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();

    kobble = std::make_unique<Kobble>(home, "farewell-third");
    EXPECT_TRUE(waitForScreen("farewell-10-restarted", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 200; }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_EQ(home.storedHousehold().size(), before.size() - 1) << "gone for good";
}

// About a minute: the hearing plays whole before its verdict seats the pet.
TEST_F(KobbleDesktop, aCaseSentToTimeOutSeatsThePetUntilItsCardLetsItOut) {
    // Without quiet hours: at night the hearing would let the pet off with a warning.
    BusRun run("case", walkedInCards());
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "case-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});

    EXPECT_EQ(verb({"case", "fight"}).first, 1);
    const auto [asked, said] = verb({"case", "case.sent.timeout"});
    ASSERT_EQ(asked, 0) << said;
    // The hearing plays, its verdict settles in the household and the accused walks to its stool.
    std::string sitting;
    ASSERT_TRUE(pollUntil(
        [&] {
            sitting = verb({"timeouts"}).second;
            return sitting.find("stool") != std::string::npos;
        },
        90))
        << sitting << home.diagnosticsLog();
    // The card rides over the walking pet: held, it stands where the verb says while the pointer
    // goes to its button, as a user's would, and the click lands once the overlay takes the pointer
    // there (the stage takes clicks only on what it draws). "Let them out" asks the household,
    // which ends the time-out once the stage goes on: the stool and its card go.
    std::string where;
    QPoint button;
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            const auto [found, said] = verb({"timeout-card"});
            where = said;
            int x = 0, y = 0;
            if (found != 0 || std::sscanf(said.c_str(), "%d %d", &x, &y) != 2) return false;
            button = QPoint(x, y);
            return true;
        },
        startSeconds))
        << where << home.diagnosticsLog();
    keepScreen("case-2-card");
    EXPECT_TRUE(xdotool({"mousemove", std::to_string(button.x()), std::to_string(button.y())}) &&
                pollUntil([&] { return pointerTaken(); }, startSeconds) && xdotool({"click", "1"}))
        << where;
    verb({"hold", "off"});
    EXPECT_TRUE(pollUntil([&] { return verb({"timeouts"}).second.starts_with("No pet is in time-out."); }, startSeconds))
        << where << " " << verb({"timeouts"}).second << kobble.session.output();
    keepScreen("case-3-let-out");
    EXPECT_EQ(verb({"timeout-card"}).first, 1);
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A battery running low, as UPower tells it: the pet that brings its card acts it out beside it,
// out of steam, with its plug; the development verbs say so and picture the display.
TEST_F(KobbleDesktop, aLowBatteryCardsPetRunsOutOfSteamBesideIt) {
    platform::test::UPowerMock power;
    ASSERT_TRUE(power.upower.started()) << "dbusmock's upower template did not start";
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, ranInBatteryCards()));
    const std::string sessionBus = session.address().toStdString();
    Kobble kobble(home, "helpers", sessionBus, {"DBUS_SYSTEM_BUS_ADDRESS=" + power.bus.address().toStdString()});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("steam-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    power.setOnline(false, 2, 12);
    QImage withCard;
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    ASSERT_TRUE(restingCard(debugVerb, "steam-2-card", withCard)) << kobble.session.output();
    std::string said;
    // The pet walks over to the card first; once there it plays the reaction.
    EXPECT_TRUE(pollUntil(
        [&] {
            said = debugVerb({"reaction"}).second;
            return said.find("Playing outOfSteam.") != std::string::npos;
        },
        patience))
        << said << kobble.session.output();
    keepScreen("steam-3-out-of-steam");
    const auto [framed, path] = debugVerb({"display-frame", "out-of-steam.png"});
    ASSERT_EQ(framed, 0) << path;
    const QImage frame(QString::fromStdString((home.data() / "debug" / "out-of-steam.png").string()));
    EXPECT_FALSE(frame.isNull()) << path;
    frame.save(QString::fromStdString((artifacts() / "steam-4-display.png").string()));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The pets `kobble debug giggles` says are `doing` ("Max laughing at 700 1080; Bo calm at ..."):
// each one's name and its feet in desktop pixels.
std::vector<std::pair<std::string, QPoint>> gigglersDoing(const std::string& said, const std::string& doing) {
    std::vector<std::pair<std::string, QPoint>> found;
    std::istringstream entries(said);
    for (std::string entry; std::getline(entries, entry, ';');) {
        const auto at = entry.find(" " + doing + " at ");
        if (at == std::string::npos) continue;
        std::istringstream where(entry.substr(at + doing.size() + 5));
        int x = 0, y = 0;
        if (!(where >> x >> y)) continue;
        const auto start = entry.find_first_not_of(' ');
        found.emplace_back(entry.substr(start, at - start), QPoint(x, y));
    }
    return found;
}

// The first of them.
std::optional<std::pair<std::string, QPoint>> gigglerDoing(const std::string& said, const std::string& doing) {
    const auto found = gigglersDoing(said, doing);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// Over a minute: the scene plays whole, the whispers and the fit before the click, the run, the
// hiding and the coming back after it.
TEST_F(KobbleDesktop, aLaughingPetClickedInTheGigglesRunsOffAndComesBack) {
    BusRun run("giggles");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "giggles-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said;
    // Asked for once the pets have walked into view.
    bool taken = false;
    std::tie(taken, said) = takenOnceInView(verb, {"surprise", "chat.giggles"});
    ASSERT_TRUE(taken) << said;
    // The cast gathers and whispers before the fit.
    std::optional<std::pair<std::string, QPoint>> laughing;
    ASSERT_TRUE(pollUntil(
        [&] {
            said = verb({"giggles"}).second;
            laughing = gigglerDoing(said, "laughing");
            return laughing.has_value();
        },
        4 * startSeconds))
        << said << home.diagnosticsLog();
    keepScreen("giggles-2-laughing");
    // Held while they laugh, the pets stand still where the verb says. A click on one catches it at
    // once, but where the pets crowd (at a display's edge, say) one out of the scene may stand over
    // it and take the click instead: the next spot across it, then the next laughing pet, is clicked
    // until one is caught.
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            said = verb({"giggles"}).second;
            return !gigglersDoing(said, "laughing").empty();
        },
        2 * startSeconds))
        << said;
    std::string name;
    const auto caught = [&] {
        said = verb({"giggles"}).second;
        const auto running = gigglerDoing(said, "running");
        const auto hiding = gigglerDoing(said, "hiding");
        if (running || hiding) name = (running ? running : hiding)->first;
        return running || hiding;
    };
    for (const auto& [pet, feet] : gigglersDoing(said, "laughing")) {
        for (const int across : {0, 20, -20}) {
            const QPoint at = feet + QPoint(across, -25);
            EXPECT_TRUE(xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}) &&
                        pollUntil([&] { return pointerTaken(); }, startSeconds) && xdotool({"click", "1"}))
                << pet;
            // The stage is held: what the click did is already so once the verb answers.
            if (caught()) break;
        }
        if (!name.empty()) break;
    }
    verb({"hold", "off"});
    ASSERT_FALSE(name.empty()) << said;
    const auto ranFrom = gigglerDoing(said, "running");
    keepScreen("giggles-3-caught");
    if (ranFrom) {
        // Off it runs, away from the others.
        EXPECT_TRUE(pollUntil(
            [&] {
                said = verb({"giggles"}).second;
                const auto now = gigglerDoing(said, "running");
                return !now || std::abs(now->second.x() - ranFrom->second.x()) > 60;
            },
            patience))
            << said;
        keepScreen("giggles-4-running");
    }
    // It hides behind its paws, comes back, and the scene ends.
    EXPECT_TRUE(pollUntil(
        [&] {
            said = verb({"giggles"}).second;
            return said.find(name + " back") != std::string::npos || said.find("No giggles.") != std::string::npos;
        },
        4 * startSeconds))
        << said;
    keepScreen("giggles-5-back");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}


// Where `kobble debug helper-card` says the card's first button is ("showtime: Showtime: Bees,
// first button at 1650 212"), when the card is the helper's `helper` and its title begins `title`.
std::optional<QPoint> helperCardButton(const std::string& said, const std::string& helper, const std::string& title) {
    if (!said.starts_with(helper + ": " + title)) return std::nullopt;
    const std::string button = "first button at ";
    const auto at = said.find(button);
    if (at == std::string::npos) return std::nullopt;
    std::istringstream where(said.substr(at + button.size()));
    int x = 0, y = 0;
    if (!(where >> x >> y)) return std::nullopt;
    return QPoint(x, y);
}

// Show night on the household's clock moved on by the debug verbs: its card comes, Watch puts the
// learning show on, the card of what was learned follows its end, and the recap window opens.
// About two minutes: the learning show plays to its end before its lesson comes.
TEST_F(KobbleDesktop, showNightsCardPutsOnTheLearningShowAndItsLessonFollows) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    // The user has switched show night on; a first start offers only the starter helpers.
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("showtime", [](helpers::HelperSetting& setting) { setting.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    const std::string sessionBus = session.address().toStdString();
    Kobble kobble(home, "shownight", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("shownight-1-pets", [&](const QImage& shot) { return drawnPixels(shot, floor()) > 300; }))
        << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said;
    bool taken = false;
    std::tie(taken, said) = takenOnceInView(verb, {"show-night"});
    ASSERT_TRUE(taken) << said;
    std::optional<QPoint> watch;
    ASSERT_TRUE(pollUntil(
        [&] {
            said = verb({"helper-card"}).second;
            watch = helperCardButton(said, "showtime", "Showtime: ");
            return watch.has_value();
        },
        2 * startSeconds))
        << said << home.diagnosticsLog();
    QImage card;
    EXPECT_TRUE(restingCard(verb, "shownight-2-card", card)) << said;
    // Held, the card stands where the verb says: the click lands once the overlay has seen the
    // pointer over it, and the show goes on once the stage does.
    ASSERT_TRUE(holdOnceReady(
        verb,
        [&] {
            said = verb({"helper-card"}).second;
            watch = helperCardButton(said, "showtime", "Showtime: ");
            return watch.has_value();
        },
        startSeconds))
        << said;
    EXPECT_TRUE(xdotool({"mousemove", std::to_string(watch->x()), std::to_string(watch->y())}) &&
                pollUntil([&] { return pointerTaken(); }, startSeconds) && xdotool({"click", "1"}))
        << said;
    verb({"hold", "off"});
    std::string status;
    ASSERT_TRUE(pollUntil([&] { return (status = verb({"show-status"}).second).starts_with("learn."); }, startSeconds))
        << status << said << home.diagnosticsLog();
    keepScreen("shownight-3-show");
    // The show plays to its end; a few seconds later the lesson comes as a card.
    ASSERT_TRUE(pollUntil(
        [&] {
            said = verb({"helper-card"}).second;
            return said.starts_with("showtime: What we learned: ");
        },
        20 * startSeconds))
        << said << verb({"show-status"}).second << home.diagnosticsLog();
    EXPECT_TRUE(restingCard(verb, "shownight-4-learned", card)) << said;
    Program link({KOBBLE_BINARY, "kobble://open?screen=recap"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    EXPECT_TRUE(pollUntil([&] { return windowNamed(*desktop, "While you were away") != XCB_NONE; }, startSeconds))
        << kobble.session.output();
    keepScreen("shownight-5-recap");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A hearing with the police: the patrol car drives in, its officers step out and sit around the
// accused, and at the scene's end they walk back and the car drives off.
// Over a minute: the hearing plays whole, from the car driving in to its driving off.
TEST_F(KobbleDesktop, aPoliceCarBringsItsOfficersAndDrivesOffAfterTheHearing) {
    BusRun run("crew");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "crew-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_TRUE(verb({"crews"}).second.starts_with("No police crew is on the stage."));
    const auto [asked, said] = verb({"case", "case.sent.warning"});
    ASSERT_EQ(asked, 0) << said;
    std::string crew;
    ASSERT_TRUE(pollUntil(
        [&] {
            crew = verb({"crews"}).second;
            return crew.starts_with("car ");
        },
        60))
        << crew << home.diagnosticsLog();
    keepScreen("crew-2-car-coming");
    ASSERT_TRUE(pollUntil(
        [&] {
            crew = verb({"crews"}).second;
            return crew.find("parked") != std::string::npos && crew.find(", 2 out") != std::string::npos;
        },
        patience))
        << crew;
    ASSERT_TRUE(waitForScreen("crew-3-officers-out", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }));
    ASSERT_TRUE(pollUntil(
        [&] {
            crew = verb({"crews"}).second;
            return crew.find("leaving") != std::string::npos;
        },
        120))
        << crew;
    keepScreen("crew-4-leaving");
    EXPECT_TRUE(pollUntil([&] { return verb({"crews"}).second.starts_with("No police crew is on the stage."); }, patience))
        << verb({"crews"}).second;
    keepScreen("crew-5-gone");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Puts a stray at the door of the stored household, arrived a minute ago; false when the household
// cannot be read or written.
bool storeStrayAtTheDoor(const Home& home) {
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return false;
    auto household = (*db)->loadHousehold();
    if (!household || !*household) return false;
    brain::Household& h = **household;
    h.stray = brain::StrayVisit{.strayID = "pretzel", .day = h.day, .arrivesAt = core::Date::now().adding(-60), .arrived = true};
    return bool((*db)->saveHousehold(h, brain::Rep::fair));
}

// The visitors window opened by its kobble: link feeds the stray at the door with a click, and
// the household keeps the feed.
TEST_F(KobbleDesktop, theVisitorsWindowFromItsLinkFeedsTheStray) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    ASSERT_TRUE(firstRunStored(home, sessionBus, "visitors"));
    ASSERT_TRUE(storeStrayAtTheDoor(home));
    Kobble kobble(home, "visitors", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    // Up before the link is handed to it, or the link's own run would be the one that starts.
    ASSERT_TRUE(waitForScreen("visitors-2-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    Program link({KOBBLE_BINARY, "kobble://open?screen=visitors"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const xcb_window_t visitors = windowNamed(*desktop, "Visitors and check-in");
    ASSERT_NE(visitors, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(visitors)}));
    const QPoint origin = windowOrigin(*desktop, visitors);
    // The stray's card: the first bowl at its left, "Feed (0/3)" at its right, under the hint.
    const QPoint firstBowl = origin + QPoint(80, 232);
    const QPoint feed = origin + QPoint(347, 232);
    ASSERT_TRUE(waitForScreen("visitors-3-window", [&](const QImage& shot) { return qGray(shot.pixel(firstBowl)) > 240; }))
        << kobble.session.output();
    // Fed: the first bowl fills with food in the primary orange.
    EXPECT_TRUE(clickUntil(feed, "visitors-4-fed", [&](const QImage& shot) {
        const QColor food = shot.pixelColor(firstBowl + QPoint(0, -4));
        return food.red() - food.blue() > 80;
    })) << kobble.session.output();
    ASSERT_EQ(kobble.terminate(), 0) << kobble.session.output();

    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    ASSERT_TRUE(db);
    auto household = (*db)->loadHousehold();
    ASSERT_TRUE(household && *household && (*household)->stray);
    EXPECT_EQ((*household)->stray->feeds, 1);
}

// The statuses of the stored pets, in household order.
std::vector<std::string> storedStatuses(const Home& home) {
    SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement pets(db, "SELECT status FROM pet ORDER BY position");
    std::vector<std::string> statuses;
    while (pets.executeStep()) statuses.push_back(pets.getColumn(0).getString());
    return statuses;
}

bool anyVisiting(const Home& home) {
    return std::ranges::any_of(storedStatuses(home), [](const std::string& s) { return s.find("visiting") != std::string::npos; });
}

// The atlas map's light blue sea.
bool atlasSea(QColor c) { return c.blue() > 220 && c.blue() - c.red() > 30 && c.green() - c.red() > 20; }

// The atlas's painted map in `area`: from its first to its last row of more than `seaPixels` of
// its sea, between the leftmost and the rightmost sea of those rows; none when no row has so much.
std::optional<QRect> atlasMapIn(const QImage& shot, const QRect& area, int seaPixels) {
    QRect map;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int sea = 0, left = area.right(), right = area.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!atlasSea(shot.pixelColor(x, y))) continue;
            ++sea;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (sea > seaPixels) map = map.united(QRect(QPoint(left, y), QPoint(right, y)));
    }
    if (map.isEmpty()) return std::nullopt;
    return map;
}

// The part of the atlas's page below its painted map: the last row a quarter of which is the
// map's light blue sea ends it.
QRect underTheMap(const QImage& shot, const QRect& panel) {
    int mapBottom = panel.top();
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        int seaPixels = 0;
        for (int x = panel.left(); x <= panel.right(); ++x)
            if (atlasSea(shot.pixelColor(x, y))) ++seaPixels;
        if (seaPixels > panel.width() / 4) mapBottom = y;
    }
    return QRect(QPoint(panel.left(), mapBottom + 1), panel.bottomRight());
}

// The atlas opened by its kobble: link shows its list in the panel; a place's card sends the first
// free pet on vacation, which leaves after its goodbye, and its trip row calls it home again.
TEST_F(KobbleDesktop, aPetSentOnVacationFromTheAtlasComesHomeWhenCalledBack) {
    BusRun run("atlas");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "atlas-1-pets"));
    Program link({KOBBLE_BINARY, "kobble://open?screen=atlas"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    // The panel's top, clear of the pets and their bubbles on the floor.
    const QRect above(0, 0, screen().width(), 700);
    QImage page;
    // The map moves while it is shown: the page around it stands still.
    const auto livingMap = [&](const QImage& shot) { return atlasMapIn(shot, above, 100); };
    ASSERT_TRUE(stillArea("atlas-2-list", above, 150'000, page, livingMap)) << kobble.session.output();
    const auto whole = drawnBounds(page, above);
    ASSERT_TRUE(whole);
    // The places are listed under the map; the map's own colours are no button. The list runs on
    // down the panel, clear of the pets on the floor.
    const QRect list = underTheMap(page, *whole);
    ASSERT_LT(list.top(), whole->bottom()) << "no list under the map";
    const auto panel = std::optional(QRect(QPoint(list.left(), list.top()), QPoint(list.right(), floor().top() - 1)));

    // The first place under the home's row; its card opens below it, and the page
    // is scrolled, as a user would, until the card's one filled button, which sends, stands still
    // well above the panel's foot with the card's trip rows under it.
    const QColor primary(0xFF, 0x9A, 0x62);
    const QPoint bluffs = list.topLeft() + QPoint(list.width() / 2, 166);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(bluffs.x()), std::to_string(bluffs.y())}) && xdotool({"click", "1"}));
    std::optional<QPoint> send, before;
    ASSERT_TRUE(pollUntil(
        [&] {
            before = std::exchange(send, filledWith(desktop->screenshot(), *panel, primary));
            const bool placed = send && send->y() < panel->bottom() - 250;
            if (!placed) xdotool({"click", "5"});
            return placed && send == before;
        },
        patience))
        << kobble.session.output();
    keepScreen("atlas-3-card");
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(send->x()), std::to_string(send->y())}) && xdotool({"click", "1"}));
    // The pet says its goodbye and leaves; the button tells how the sending went: its word of
    // success in green, of failure in red.
    const QRect card(QPoint(panel->left(), send->y() - 120), panel->bottomRight());
    const QColor success(0x1B, 0x7A, 0x44), failure(0xB3, 0x26, 0x2B);
    const auto succeeded = [&](const char* shotName) {
        std::optional<bool> told;
        pollUntil(
            [&] {
                const QImage shot = desktop->screenshot();
                if (filledWith(shot, card, success)) told = true;
                else if (filledWith(shot, card, failure)) told = false;
                return told.has_value();
            },
            startSeconds);
        keepScreen(shotName);
        return told;
    };
    ASSERT_EQ(succeeded("atlas-4-sent"), std::optional(true)) << kobble.session.output();

    // Once the sending's word has gone, the trip row with its call back stands under the button.
    QImage sent;
    ASSERT_TRUE(pollUntil([&] { return !filledWith(sent = desktop->screenshot(), card, success); }, patience));
    const auto sendNow = filledWith(sent, card, primary);
    ASSERT_TRUE(sendNow) << "the card lets another pet go";
    const QPoint callBack = *sendNow + QPoint(0, 123);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(callBack.x()), std::to_string(callBack.y())}) && xdotool({"click", "1"}));
    EXPECT_EQ(succeeded("atlas-5-called-back"), std::optional(true)) << kobble.session.output();
    // Quitting stores the household: the pet is stored at home.
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    EXPECT_FALSE(anyVisiting(home));
}

TEST_F(KobbleDesktop, aFollowedTeamsGoalIsPlayedByItsFansWithTheScoreBugInTheCorner) {
    BusRun run("scores");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "scores-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const QRect corner(0, 0, 420, 140);
    const QImage alone = desktop->screenshot();
    const int petsAlone = drawnPixels(alone, bottom());
    const int cornerAlone = screenPets.flatPixels(alone, corner);
    const auto [played, said] = verb({"score", "goal", "style=Reenactments"});
    ASSERT_EQ(played, 0) << said;
    // The bug: the teams, their colours and the score, in the display's top corner, looked for
    // while the stage is held with it up.
    EXPECT_TRUE(scoreBugShown(verb, "scores-2-bug", corner, cornerAlone + 2000)) << kobble.session.output();
    // The goal acted out among the pets, where no card comes.
    std::string status;
    EXPECT_TRUE(pollUntil([&] { return (status = verb({"sports-status"}).second).starts_with("A sports scene plays"); },
                          patience))
        << status;
    EXPECT_TRUE(waitForScreen(
        "scores-3-goal", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > petsAlone + 6000; }))
        << kobble.session.output();
    const auto [unread, told] = verb({"score"});
    EXPECT_EQ(unread, 1) << told;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A lion sent to chase among the household's pets plays the household's scare: it hunts its
// victim while the others take their parts; a click on it sends it off, and once the friends have
// comforted the victim the scare is over.
TEST_F(KobbleDesktop, aChaseSentByTheDebugVerbAmongPetsPlaysAScareThatAClickEnds) {
    BusRun run("scare");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "scare-1-pets"));
    // Three pets or more wholly in view on the floor, told apart by the blank columns between them.
    const auto figuresInView = [&](const QImage& shot) {
        const QRect band = floor();
        int figures = 0, blank = 0;
        bool inFigure = false, touchesEdge = false;
        for (int x = band.left(); x <= band.right(); ++x) {
            bool drawn = false;
            for (int y = band.top(); y <= band.bottom() && !drawn; ++y) drawn = screenPets.drawn(shot, {x, y});
            if (drawn) {
                if (!inFigure) touchesEdge = x == band.left();
                inFigure = true;
                blank = 0;
            } else if (inFigure && ++blank > 6) {
                figures += touchesEdge ? 0 : 1;
                inFigure = false;
            }
        }
        return figures;
    };
    ASSERT_TRUE(waitForScreen("scare-1-pets", [&](const QImage& shot) { return figuresInView(shot) >= 3; }))
        << kobble.session.output();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    std::string said, state;
    // The feet of the visitor in screen pixels, from what `debug opp` said last.
    const auto visitorFeet = [&] {
        const auto at = state.find(" at ");
        QPoint feet;
        if (at == std::string::npos) return feet;
        std::istringstream words(state.substr(at + 4));
        int x = 0, y = 0;
        words >> x >> y;
        return QPoint(x, y);
    };
    // Held in its standoff, the lion stands where it says until the click has landed on it, and
    // is shooed off once the stage goes on.
    const auto clickTheLion = [&] {
        const QPoint feet = visitorFeet();
        const bool shooed = !feet.isNull() && xdotool({"mousemove", std::to_string(feet.x()), std::to_string(feet.y() - 30)}) &&
                            pollUntil([&] { return pointerTaken(); }, startSeconds) && xdotool({"click", "1"}) &&
                            pollUntil(
                                [&] {
                                    state = verb({"opp"}).second;
                                    return state.find("outcome shooed") != std::string::npos;
                                },
                                startSeconds);
        verb({"hold", "off"});
        return shooed;
    };
    // The pets may send a lion off by themselves before it stands off: another one is sent once
    // that scare is over.
    const auto sendAndClick = [&](bool first) {
        bool taken = false;
        std::tie(taken, said) = takenOnceInView(verb, {"opp", "lion", "chase"});
        EXPECT_TRUE(taken) << said;
        EXPECT_NE(said.find("lion chase approaching"), std::string::npos) << said;
        EXPECT_NE(said.find("scare stalk victim 1/"), std::string::npos) << "the household planned a scare: " << said;
        // The hunt: the lion closes in on its victim and stands off, while pets take their parts,
        // unless they send it off first.
        std::optional<bool> standsOff;
        (void)holdOnceReady(
            verb,
            [&] {
                state = verb({"opp"}).second;
                if (state.find("scare retreat") != std::string::npos || state.find("No visitor") != std::string::npos)
                    standsOff = false;
                else if (state.find(" at ") != std::string::npos && (state.find("scare standoff") != std::string::npos ||
                                                                      state.find("scare cornered") != std::string::npos))
                    standsOff = true;
                return standsOff.has_value();
            },
            60);
        if (first) keepScreen("scare-2-standoff");
        if (standsOff == true && clickTheLion()) return true;
        verb({"hold", "off"});
        EXPECT_TRUE(pollUntil([&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }, patience));
        return false;
    };
    bool clicked = false;
    for (int sent = 0; sent < 3 && !clicked; ++sent) clicked = sendAndClick(sent == 0);
    ASSERT_TRUE(clicked) << state;
    keepScreen("scare-3-sent-off");
    EXPECT_TRUE(pollUntil(
        [&] {
            state = verb({"opp"}).second;
            return state.find("scare aftermath") != std::string::npos;
        },
        patience))
        << state;
    keepScreen("scare-4-comeback");
    EXPECT_TRUE(pollUntil([&] { return verb({"opp"}).second.find("No visitor") != std::string::npos; }, patience));
    keepScreen("scare-5-over");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The scores service's answer to a poll of the Premier League: Harbour City at home to Hill Rovers,
// kicked off ten minutes ago, with the goals scored so far; the teams go by the ids of the
// recorded league table.
QByteArray harbourPlaying(std::int64_t harbourGoals, signals::ScoreGame::Status status = signals::ScoreGame::Status::live) {
    using signals::ScoreGame;
    ScoreGame game{.id = "g1",
                   .league = "PL",
                   .start = core::Date::now().secondsSince1970 - 600,
                   .status = status,
                   .minute = 10,
                   .home = {"57", "Harbour City", "Harbour", "HAR"},
                   .away = {"61", "Hill Rovers", "Rovers", "HIL"},
                   .score = {harbourGoals, 0},
                   .events = std::vector<signals::ScoreEvent>{}};
    for (std::int64_t goal = 1; goal <= harbourGoals; ++goal)
        game.events->push_back({.type = "goal", .side = "home", .player = "Ada", .minute = 8 + goal});
    return QByteArray::fromStdString(*core::encodeText(signals::ScoresResponse{{game}}));
}

// Asks `verb` for `words` until what it says starts with `start`, kept in `said`.
template <class Verb>
bool saysUntil(const Verb& verb, const std::vector<std::string>& words, const std::string& start, double seconds,
               std::string& said) {
    return pollUntil(
        [&] {
            said = verb(words).second;
            return said.starts_with(start);
        },
        seconds);
}

// Kobble on a bus of its own, configured with `service` as its own service and online, as a user
// who chose the connection in the onboarding is.
BusRun servedRun(const std::string& name, const LoopbackService& service, const helpers::HelperPreferences& preferences) {
    const fs::path config = fs::path(::testing::TempDir()) / (name + "-config.json");
    if (!service.writeConfig(config)) throw std::runtime_error("the config file was not written");
    return BusRun(name, preferences, {"KOBBLE_CONFIG_FILE=" + config.string()}, R"({"connectionChosen": true})");
}

// Kobble configured with the service on loopback, following Harbour City: a poll sets the game
// as it stands, the next one, a goal later, brings the score bug to the display's corner, and
// after the final the league table comes as a card (asked for at once, not 240 s later).
TEST_F(KobbleDesktop, aFollowedTeamsGoalAndFinalFromTheServicePlayWithTheScoreBugAndTheTable) {
    LoopbackService service;
    const std::string poll = "/api/v1/scores?leagues=PL";
    service.answer(poll, {.body = harbourPlaying(0)});
    service.answer("/api/v1/scores/standings?league=PL", {.body = platform::test::recorded("score-standings-pl.json")});
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("scores", [](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["teams"] =
            helpers::FollowedTeam::encode({{.id = "57", .tla = "HAR", .name = "Harbour City", .league = "PL"}});
    });
    BusRun run = servedRun("served-scores", service, preferences);
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "served-scores-1-pets"));
    const auto polled = [&] { return std::ranges::count(service.requests(), "GET " + poll + " HTTP/1.1"); };
    const auto asked = [&] {
        std::string lines;
        for (const std::string& line : service.requests()) lines += line + "\n";
        return lines;
    };
    ASSERT_TRUE(pollUntil([&] { return polled() >= 1; }, startSeconds)) << asked() << kobble.session.output();

    const QRect corner(0, 0, 420, 140);
    const int cornerBefore = screenPets.flatPixels(desktop->screenshot(), corner);
    service.answer(poll, {.body = harbourPlaying(1)});
    // Polled every 20 s while the game is on; the goal is told from the next one.
    ASSERT_TRUE(pollUntil([&] { return polled() >= 2; }, 3 * startSeconds)) << asked();
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    EXPECT_TRUE(scoreBugShown(verb, "served-scores-2-bug", corner, cornerBefore + 2000)) << home.diagnosticsLog();
    keepScreen("served-scores-3-goal");

    service.answer(poll, {.body = harbourPlaying(1, signals::ScoreGame::Status::final)});
    std::string said;
    ASSERT_TRUE(saysUntil(verb, {"score-table"}, "The league table is asked for.", 4 * startSeconds, said)) << said << asked();
    keepScreen("served-scores-4-final");
    EXPECT_TRUE(saysUntil(verb, {"helper-card"}, "scores: Harbour are 2nd in the Premier League", 2 * startSeconds, said))
        << said << asked();
    QImage card;
    EXPECT_TRUE(restingCard(verb, "served-scores-5-table", card)) << said;
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// A followed flight on the service on loopback has just taken off: the pets come out and a plane
// leaves from the floor, and only once it has played does the flight's card peek in.
TEST_F(KobbleDesktop, aFollowedFlightServedOnLoopbackTakesOffBeforeItsCardPeeks) {
    LoopbackService service;
    const double now = core::Date::now().secondsSince1970;
    const std::string today = helpers::LocalDay::of(core::Date::now(), core::Calendar::current()).key();
    auto flight = *core::decodeText<signals::FlightStatus>(platform::test::recorded("flight-lh123.json").toStdString());
    flight.status = "departed";
    flight.date = today;
    flight.departure.scheduled = now - 900;
    flight.departure.actual = now - 300;
    flight.arrival.scheduled = now + 3 * 3600;
    service.answer("/api/v1/flights?number=LH123&date=" + today,
                   {.body = QByteArray::fromStdString(*core::encodeText(flight))});
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("flight", [&today](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["trips"] =
            helpers::FlightTrip::encode({{.id = core::Uuid::random(), .number = "LH123", .date = today}});
    });
    BusRun run = servedRun("served-flight", service, preferences);
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "served-flight-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const int petsAlone = drawnPixels(desktop->screenshot(), bottom());
    // The plane on the floor among the pets come out to watch, while the card has not come yet.
    const std::string peek = "alert: LH123 took off";
    std::string island;
    EXPECT_TRUE(waitForScreen(
        "served-flight-2-takeoff",
        [&](const QImage& shot) {
            if (drawnPixels(shot, bottom()) <= petsAlone + 6000) return false;
            island = verb({"island"}).second;
            return true;
        },
        4 * startSeconds))
        << service.requests().size() << " requests\n" << home.diagnosticsLog();
    EXPECT_FALSE(island.starts_with(peek)) << island;
    // The card peeks in the island at the display's top, where no button is needed.
    EXPECT_TRUE(saysUntil(verb, {"island"}, peek, 2 * startSeconds, island)) << island;
    keepScreen("served-flight-3-peek");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The service retires this version: the pets leave the desktop and "Update required" opens. The
// verdict is kept, so the next start holds them at home too, until the service's newer policy
// allows the version again and brings them back.
TEST_F(KobbleDesktop, aRetiringPolicyHidesThePetsUntilANewerOneAllowsTheVersion) {
    LoopbackService service;
    const versiongate::test::StatusSigner signer;
    const std::string status = "/api/v1/app/status";
    const auto policy = [&](const std::string& payload) {
        return LoopbackService::Answer{.body = QByteArray::fromStdString(signer.body({.policy = payload}))};
    };
    service.answer(status, policy(R"({"minimumVersion": "999", "message": "Kobble 999 is out.", "issued": 1})"));
    const fs::path config = fs::path(::testing::TempDir()) / "version-gate-config.json";
    std::ofstream(config) << R"({"KLDomain": "kobble.test", "KLFriendsAPI": ")" << service.base()
                          << R"(", "KLPacksKey": ")" << signer.publicKeyText() << "\"}";
    const std::vector<std::string> environment{"KOBBLE_CONFIG_FILE=" + config.string()};
    BusRun run("version-retired", walkedInCards(), environment, R"({"connectionChosen": true})");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_FALSE(windowsNamed(*desktop, "Update required").empty()) << service.requests().size() << " requests\n"
                                                                     << kobble.session.output();
    // The window drawn in the middle of the first display, and no pet on the floor.
    const QRect middle(960 - 200, 540 - 180, 400, 360);
    EXPECT_TRUE(waitForScreen("version-1-retired", [&](const QImage& shot) {
        return drawnPixels(shot, middle) > 100'000 && drawnPixels(shot, floor()) == 0;
    })) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();

    service.answer(status, policy(R"({"issued": 2})"));
    Kobble again(home, "version-allowed", sessionBus, environment);
    EXPECT_TRUE(waitForScreen("version-2-allowed", [&](const QImage& shot) { return drawnPixels(shot, floor()) > 300; }))
        << again.session.output();
    EXPECT_TRUE(pollUntil([&] { return windowsNamed(*desktop, "Update required", false).empty(); }, startSeconds));
    EXPECT_EQ(std::ranges::count(service.requests(), "GET " + status + " HTTP/1.1"), 2);
    EXPECT_EQ(again.terminate(), 0) << again.session.output();
}

// The pixels of `area` within a few steps of `colour`: a fill that only it has, where a near
// colour (white beside a pale tint) must not count.
int pixelsOf(const QImage& shot, const QRect& area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue()) < 12;
        }
    }
    return count;
}

xcb_window_t KobbleDesktop::letterFromTheBox(const std::string& name) {
    const QColor cardboard(0xD9, 0xA8, 0x6C);
    // It stands 90 pixels from the display's left edge: a strip so narrow that a tan pet beside it
    // cannot pull the click off the box.
    const QRect corner(30, floor().top(), 120, floor().height());
    std::optional<QPoint> box;
    if (!waitForScreen(name + "-box", [&](const QImage& shot) {
            return pixelsOf(shot, corner, cardboard) > 400 && (box = filledWith(shot, corner, cardboard)).has_value();
        }, 4 * startSeconds))
        return XCB_NONE;
    // A click on a pet that is no box would pick it up instead.
    if (!clickUntil(*box, name + "-clicked",
                    [&](const QImage&) { return windowNamed(*desktop, "A letter", false) != XCB_NONE; }))
        return XCB_NONE;
    return windowNamed(*desktop, "A letter");
}

// The household as stored, where a test reads what the run kept.
std::unique_ptr<brain::Household> storedHousehold(const Home& home) {
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return nullptr;
    auto household = (*db)->loadHousehold();
    return household && *household ? std::make_unique<brain::Household>(std::move(**household)) : nullptr;
}

// A pet that moves out walks to its box at the first display's left and becomes it; a click on
// the box opens its letter, where the tuna, the first win-back step, is done with a click and
// kept by the household, the pet still in its box.
TEST_F(KobbleDesktop, aMovedOutPetsBoxClickedOpensItsLetterAndAWinBackStep) {
    BusRun run("boxletter");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "boxletter-1-pets"));
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [moved, said] = verb({"move-out"});
    ASSERT_EQ(moved, 0) << said;
    EXPECT_EQ(verb({"move-out"}).first, 1) << "one pet lives in the box at a time";

    const xcb_window_t letter = letterFromTheBox("boxletter-2");
    ASSERT_NE(letter, XCB_NONE) << kobble.session.output();
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", std::to_string(letter)}));
    const QPoint origin = windowOrigin(*desktop, letter);
    // The win-back card, right of the letter; its first step's row turns mint once done.
    const QRect card(origin + QPoint(390, 32), QSize(340, 560));
    const QColor doneFill(0xE9, 0xF8, 0xF4);
    ASSERT_TRUE(waitForScreen("boxletter-3-letter", [&](const QImage& shot) {
        return pixelsOf(shot, card, QColor(Qt::white)) > 20'000 && pixelsOf(shot, card, doneFill) == 0;
    })) << kobble.session.output();
    // Its "Do it", at the right of the step's row under "Win <name> back".
    const QPoint tunaDoIt = origin + QPoint(680, 242);
    EXPECT_TRUE(clickUntil(tunaDoIt, "boxletter-4-tuna", [&](const QImage& shot) { return pixelsOf(shot, card, doneFill) > 2000; }))
        << kobble.session.output();
    ASSERT_EQ(kobble.terminate(), 0) << kobble.session.output();

    const auto household = storedHousehold(home);
    ASSERT_TRUE(household);
    const brain::Pet* boxed = household->petInBox();
    ASSERT_NE(boxed, nullptr) << "one step is not enough to win it back";
    EXPECT_EQ(said, boxed->name + " moves out into the box.\n");
    EXPECT_EQ(boxed->winBackSteps, std::set<std::string>{"tuna"});
}

// A pet that lived in its box when Kobble quit walks in to it at the next start and becomes it
// again, its letter a click away.
TEST_F(KobbleDesktop, aPetInItsBoxAtTheStartIsItsBoxAgain) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    ASSERT_TRUE(firstRunStored(home, sessionBus, "boxed"));
    {
        auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
        ASSERT_TRUE(db);
        auto household = storedHousehold(home);
        ASSERT_TRUE(household && !household->outZida().empty());
        const core::Uuid boxed = household->outZida().front().id;
        const core::Date now = core::Date::now();
        // The others stay home, so that none sleeps in front of the box where the click goes.
        for (brain::Pet& pet : household->zida) {
            if (pet.id != boxed && pet.status.is<brain::PetStatus::Out>()) pet.status = brain::PetStatus{brain::PetStatus::Home{}};
        }
        brain::Pet& pet = household->zida[*household->index(boxed)];
        pet.status = brain::PetStatus{brain::PetStatus::InBox{now.adding(-600), now.adding(86'400)}};
        pet.trust = 1;
        ASSERT_TRUE((*db)->saveHousehold(*household, brain::Rep::fair));
    }
    Kobble kobble(home, "boxed", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    EXPECT_NE(letterFromTheBox("boxed-2"), XCB_NONE) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// `kobble focus Essay` starts a focus session, whose card (the focus blue, under the header)
// shows on the panel's home page while it runs.
TEST_F(KobbleDesktop, aFocusStartedFromTheCommandLineShowsItsCardOnThePanel) {
    platform::test::PrivateBus session;
    ASSERT_FALSE(session.address().isEmpty()) << "no session bus";
    Home home;
    const std::string sessionBus = session.address().toStdString();
    ASSERT_TRUE(firstRunStored(home, sessionBus, "focus"));
    Kobble kobble(home, "focus", sessionBus);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("focus-2-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    constexpr QRgb focusBlue = 0xFFEAF1FB;
    const auto cardShown = [&](const QImage& shot) { return !colourPatches(shot, focusBlue, 200).empty(); };
    const auto run = [&](const std::vector<std::string>& words, const char* log) {
        std::vector<std::string> command{KOBBLE_BINARY};
        command.insert(command.end(), words.begin(), words.end());
        Program verb(command, joined(home.environment(), {}, sessionBus), home.root / log);
        return verb.waitForExit(startSeconds) == 0 ? std::string() : verb.output();
    };
    EXPECT_FALSE(cardShown(desktop->screenshot())) << "no session yet: no card";
    ASSERT_EQ(run({"focus", "Essay"}, "focus.log"), "");
    ASSERT_EQ(run({"panel"}, "panel.log"), "");
    EXPECT_TRUE(waitForScreen("focus-3-card", cardShown)) << kobble.session.output();
    ASSERT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// How many pixels of `area` are within a few steps of `colour`.
int pixelsLike(const QImage& shot, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 12) ++count;
        }
    return count;
}

// The sports app opened by its link, on the service on loopback: its Teams tab lists the Premier
// League's teams, a click follows Harbour City and the banner says so, and back on Games the
// team's coming games load and are listed.
TEST_F(KobbleDesktop, aTeamFollowedInTheSportsAppListsItsComingGamesUnderGames) {
    LoopbackService service;
    const std::string teams = "/api/v1/scores/teams?league=PL";
    const std::string fixtures = "/api/v1/scores/fixtures?league=PL";
    service.answer(teams, {.body = platform::test::recorded("score-teams-pl.json")});
    service.answer(fixtures, {.body = platform::test::recorded("score-fixtures-pl.json")});
    BusRun run = servedRun("sports-app", service, walkedInCards());
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "sports-app-1-pets"));
    const auto asked = [&](const std::string& path) {
        return std::ranges::count(service.requests(), "GET " + path + " HTTP/1.1") > 0;
    };
    Program link({KOBBLE_BINARY, "kobble://open?screen=sports"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const QRect above(0, 0, screen().width(), 700);
    QImage page;
    ASSERT_TRUE(stillArea("sports-app-2-games", above, 150'000, page)) << kobble.session.output();
    const auto panel = drawnBounds(page, above);
    ASSERT_TRUE(panel);
    const QImage empty = page;

    // The tabs stand at the top of the page; the first team's chip stands under the finder bar,
    // lower when a notice about live scores stands above it (the ui tests' pages of both states).
    const QPoint teamsTab = panel->topLeft() + QPoint(290, 82);
    const QPoint gamesTab = panel->topLeft() + QPoint(110, 82);
    ASSERT_TRUE(clickUntil(teamsTab, "sports-app-3-teams", [&](const QImage&) { return asked(teams); }))
        << kobble.session.output();
    ASSERT_TRUE(stillArea("sports-app-3-teams", *panel, 150'000, page)) << kobble.session.output();
    // Followed: the banner's green stands above the tab's content.
    const QRect banner(panel->left(), panel->top() + 180, panel->width(), 200);
    const QColor followedGreen(0xDF, 0xF5, 0xE6);
    const auto followed = [&](const QImage& shot) { return pixelsLike(shot, banner, followedGreen) > 5000; };
    // The notice comes and goes as the helper's state settles, so the chip is placed anew for
    // each click.
    const QColor noticeFill(0xEA, 0xF6, 0xFB);
    const auto harbour = [&] {
        const bool notice = pixelsLike(desktop->screenshot(), QRect(panel->left() + 20, panel->top() + 200, 40, 30), noticeFill) > 600;
        return panel->topLeft() + QPoint(60, notice ? 312 : 240);
    };
    ASSERT_TRUE(pollUntil(
        [&] {
            const QPoint at = harbour();
            return xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}) && xdotool({"click", "1"}) &&
                   waitForScreen("sports-app-4-followed", followed, patience);
        },
        startSeconds))
        << kobble.session.output();

    ASSERT_TRUE(clickUntil(gamesTab, "sports-app-5-games", [&](const QImage& shot) {
        return asked(fixtures) && shot.copy(*panel) != page.copy(*panel);
    })) << kobble.session.output();
    QImage games;
    ASSERT_TRUE(stillArea("sports-app-5-games", *panel, 150'000, games)) << kobble.session.output();
    // The coming games' rows, with their switches in the toggle's green, where the empty state stood.
    const QRect coming(panel->left(), panel->top() + 100, panel->width(), 300);
    EXPECT_GT(pixelsLike(games, coming, QColor(0x3D, 0xB3, 0x6B)), 400) << "no switched-on game rows";
    EXPECT_NE(games.copy(coming), empty.copy(coming));
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The share of the pixels of `area` in `after` that show what `before` showed `by` away: near 1
// when the picture moved by that much, whatever else moved over it.
double movedBy(const QImage& before, const QImage& after, const QRect& area, QPoint by) {
    long long same = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            const QPoint from = QPoint(x, y) + by;
            if (!before.rect().contains(from)) continue;
            const QColor a = before.pixelColor(from), b = after.pixelColor(x, y);
            ++all;
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24) ++same;
        }
    }
    return all == 0 ? 0 : double(same) / double(all);
}

// The middle of the dark pixels in `area`: the minimap's frame, drawn in ink over its pale sea
// and land; none when there are few.
std::optional<QPointF> darkCentre(const QImage& shot, const QRect& area) {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 240) sumX += x, sumY += y, ++count;
        }
    if (count < 40) return std::nullopt;
    return QPointF(sumX / count, sumY / count);
}

// The atlas's map in a window of its own, opened by the panel page's expand button: the wheel
// with Ctrl zooms it in around the pointer, which brings the minimap, a drag pans it, and a
// place's pin opens that place's card under the map.
TEST_F(KobbleDesktop, theAtlasWindowsMapZoomsAndPansAndItsPinsOpenTheirCards) {
    BusRun run("atlas-map");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "atlas-map-1-pets"));
    Program link({KOBBLE_BINARY, "kobble://open?screen=atlas"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    const QRect above(0, 0, screen().width(), 700);
    const auto panelMap = [&](const QImage& shot) { return atlasMapIn(shot, above, 100); };
    QImage page;
    ASSERT_TRUE(stillArea("atlas-map-2-panel", above, 150'000, page, panelMap)) << kobble.session.output();
    const auto small = panelMap(page);
    ASSERT_TRUE(small) << "the panel shows the map";

    // The expand button ends the search row, two rows above the map's top.
    const QPoint expand(small->right() - 18, small->top() - 72);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(expand.x()), std::to_string(expand.y())}) && xdotool({"click", "1"}));
    const xcb_window_t atlas = windowNamed(*desktop, "Atlas");
    ASSERT_NE(atlas, xcb_window_t(XCB_NONE)) << kobble.session.output();
    // The page's map spans the window less its margins of 20; its rows are found by their sea.
    std::optional<QRect> map;
    const auto mapShown = [&](const QImage& shot) {
        xcb_connection_t* c = desktop->connection().get();
        const auto size = platform::xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, atlas), nullptr));
        if (!size) return false;
        const QRect window(windowOrigin(*desktop, atlas), QSize(size->width, size->height));
        const auto rows = atlasMapIn(shot, window, 500);
        if (rows) map = QRect(QPoint(window.left() + 20, rows->top()), QPoint(window.right() - 20, rows->bottom()));
        return rows.has_value();
    };
    ASSERT_TRUE(waitForScreen("atlas-map-3-window", mapShown)) << kobble.session.output();
    // Its first picture painted, and the window settled where it opened.
    QImage shown;
    ASSERT_TRUE(pollUntil(
        [&] {
            const QImage before = std::exchange(shown, desktop->screenshot());
            return mapShown(shown) && !before.isNull() && movedBy(before, shown, map->adjusted(20, 20, -20, -20), {}) > 0.97;
        },
        2 * startSeconds));
    const QRect inner = map->adjusted(2, 2, -2, -2);
    const QRect corner(inner.right() - 130, inner.bottom() - 110, 130, 110);
    const QColor minimapLand(0x93, 0xB9, 0x98);
    EXPECT_FALSE(filledWith(shown, corner, minimapLand)) << "no minimap over the whole map";

    // Ctrl and the wheel zoom in around the middle; the minimap comes in the corner.
    const QPoint middle = inner.center();
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y())}));
    ASSERT_TRUE(xdotool({"keydown", "ctrl"}) && xdotool({"click", "--repeat", "8", "--delay", "30", "4"}) &&
                xdotool({"keyup", "ctrl"}));
    QImage zoomed;
    ASSERT_TRUE(pollUntil([&] { return filledWith(zoomed = desktop->screenshot(), corner, minimapLand).has_value(); }, patience))
        << kobble.session.output();
    // Once the detail the zoom settled on is painted, the map stands.
    ASSERT_TRUE(pollUntil(
        [&] {
            const QImage before = std::exchange(zoomed, desktop->screenshot());
            return movedBy(before, zoomed, inner.adjusted(40, 40, -150, -120), {}) > 0.97;
        },
        2 * startSeconds));
    keepScreen("atlas-map-4-zoomed");

    // A drag moves the map with the pointer: the minimap's frame moves the other way, about as
    // much of the minimap as the drag is of the zoomed map (its middle is found by its ink).
    const QPoint by(-200, -100);
    const double scale = std::exp(8 * 0.08);
    // The minimap, 104 by 86 inside the map's margin of 10, a little in from its rounded edges.
    const QRect minimap(map->right() - 114 + 4, map->bottom() - 96 + 4, 96, 78);
    const auto frameBefore = darkCentre(zoomed, minimap);
    ASSERT_TRUE(frameBefore) << "the minimap frames the part in view";
    // From beside the home's pin in the middle, which takes its own clicks.
    const QPoint grip = middle + QPoint(120, 60);
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(grip.x()), std::to_string(grip.y())}) && xdotool({"mousedown", "1"}) &&
                xdotool({"mousemove", std::to_string(grip.x() + by.x() / 2), std::to_string(grip.y() + by.y() / 2)}) &&
                xdotool({"mousemove", std::to_string(grip.x() + by.x()), std::to_string(grip.y() + by.y())}) &&
                xdotool({"mouseup", "1"}));
    const QPointF frameMoves(-by.x() / (inner.width() * scale) * 104, -by.y() / (inner.height() * scale) * 86);
    std::optional<QPointF> frameAfter;
    ASSERT_TRUE(pollUntil(
        [&] {
            frameAfter = darkCentre(desktop->screenshot(), minimap);
            if (!frameAfter) return false;
            const QPointF moved = *frameAfter - *frameBefore;
            return moved.x() > frameMoves.x() / 2 && moved.x() < frameMoves.x() * 2 && moved.y() > frameMoves.y() / 3 &&
                   moved.y() < frameMoves.y() * 2;
        },
        patience))
        << (frameAfter ? *frameAfter - *frameBefore : QPointF()).x() << ' '
        << (frameAfter ? *frameAfter - *frameBefore : QPointF()).y() << " of " << frameMoves.x() << ' ' << frameMoves.y();
    keepScreen("atlas-map-5-dragged");

    // Noodle Town's pin, where the zoom and the drag brought it, opens its card under the map,
    // whose send button the window's page is scrolled to.
    const auto town = content::atlas::Place::withID("noodle-town");
    const QPointF anchor = QPointF(middle - inner.topLeft());
    const QPointF at = QPointF(scale * town->x * inner.width(), scale * town->y * inner.height()) -
                       (anchor * scale - anchor) - QPointF(-by);
    const QPoint pin = inner.topLeft() + at.toPoint();
    ASSERT_TRUE(inner.contains(pin));
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(pin.x()), std::to_string(pin.y())}) && xdotool({"click", "1"}));
    const QRect under(QPoint(map->left(), map->bottom() + 4), QPoint(map->right(), screen().bottom() - 70));
    const QColor primary(0xFF, 0x9A, 0x62);
    std::optional<QPoint> send, before;
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(under.center().x()), std::to_string(under.top() + 40)}));
    ASSERT_TRUE(pollUntil(
        [&] {
            before = std::exchange(send, filledWith(desktop->screenshot(), under, primary));
            if (!send) xdotool({"click", "5"});
            return send && send == before;
        },
        patience))
        << kobble.session.output();
    keepScreen("atlas-map-6-card");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The delivery desk opens from its link on its own template, whose preview brings a guest that
// acts it out on the stage; a second preview while it plays waits its turn.
TEST_F(KobbleDesktop, aDeliveryPreviewPlaysOnTheStageOneAtATime) {
    BusRun run("delivery");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_TRUE(petsOut(run, "delivery-1-pets"));
    Program link({KOBBLE_BINARY, "kobble://open?screen=delivery-desk"}, joined(home.environment(), {}, sessionBus),
                 home.root / "link.log");
    ASSERT_EQ(link.waitForExit(startSeconds), 0) << link.output();
    ASSERT_NE(windowNamed(*desktop, "Special delivery"), xcb_window_t(XCB_NONE)) << kobble.session.output();
    keepScreen("delivery-2-desk");

    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto [previewed, played] = verb({"delivery", "preview"});
    EXPECT_EQ(previewed, 0) << played;
    EXPECT_NE(played.find("It plays."), std::string::npos) << played;
    EXPECT_NE(verb({"delivery"}).second.find("A delivery plays."), std::string::npos) << kobble.session.output();
    keepScreen("delivery-3-playing");
    const auto [again, waits] = verb({"delivery", "preview"});
    EXPECT_EQ(again, 0) << waits;
    EXPECT_NE(waits.find("One at a time. Wait for the one that is playing."), std::string::npos) << waits;
    keepScreen("delivery-4-second");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
