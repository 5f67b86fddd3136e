#include "e2e/fixtures/Home.hpp"
#include "e2e/fixtures/Program.hpp"
#include "e2e/fixtures/ScreenPets.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "platform/fixtures/PrivateBus.hpp"
#include "platform/signals/bus/fixtures/UPowerMock.hpp"
#include "platform/signals/fixtures/EdsHome.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using platform::test::XDesktop;

// The desktop's own colour: wherever the overlays are transparent the screen shows exactly this.
constexpr QRgb desktopColour = 0xff2d5e73;
constexpr double startSeconds = 15;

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

// Kobble as a user starts it: its own binary on a private session bus, with the user's folders.
// A test that talks to it gives the session bus's address, and any other environment it needs.
struct Kobble {
    Program session;
    pid_t pid;

    // `onboarding`: a first run shows the onboarding window, as a new user's does.
    Kobble(const Home& home, const std::string& name, const std::string& sessionBus = {},
           const std::vector<std::string>& environment = {}, bool onboarding = false)
        : session(sessionBus.empty() ? std::vector<std::string>{"dbus-run-session", "--", KOBBLE_BINARY}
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

// The household as stored: its id, then each pet's id and name in order.
std::vector<std::string> storedHousehold(const Home& home) {
    SQLite::Database db((home.data() / "zida.sqlite").string(), SQLite::OPEN_READONLY);
    std::vector<std::string> rows{db.execAndGet("SELECT id FROM household").getString()};
    SQLite::Statement pets(db, "SELECT id, name FROM pet ORDER BY position");
    while (pets.executeStep()) rows.push_back(pets.getColumn(0).getString() + " " + pets.getColumn(1).getString());
    return rows;
}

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

class KobbleDesktop : public ::testing::Test {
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

    // Whether a window takes the pointer where it now is: the overlays take it only over a pet.
    bool pointerTaken() {
        xcb_connection_t* c = desktop->connection().get();
        const auto pointer =
            platform::xcbReply(xcb_query_pointer_reply(c, xcb_query_pointer(c, desktop->connection().root()), nullptr));
        return pointer && pointer->child != XCB_NONE;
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
        shot.save(QString::fromStdString((artifacts() / (name + ".png")).string()));
        return shown;
    }

    // Cards come in at the top right of a display, where nothing else is drawn.
    QRect cardStrip() const { return QRect(0, 0, screen().width(), 420); }

    // Waits for a card that has slid and faded in: two screenshots in a row show the same top.
    // Keeps the last screenshot as `name`.
    bool stillCard(const std::string& name, QImage& shot) {
        QImage before;
        const bool still = pollUntil(
            [&] {
                shot = desktop->screenshot();
                const QImage now = shot.copy(cardStrip());
                const bool same = drawnPixels(shot, cardStrip()) > 20'000 && now == before;
                before = now;
                return same;
            },
            2 * startSeconds);
        shot.save(QString::fromStdString((artifacts() / (name + ".png")).string()));
        return still;
    }

    // Waits for the pet that brings the card in `shot` to stand under it: it walks there from
    // wherever it was. Keeps the last screenshot as `name`.
    bool waitForBringer(const std::string& name, const QImage& shot) {
        const auto card = drawnBounds(shot, cardStrip());
        if (!card) return false;
        const QRect under(card->left(), floor().top(), card->width(), floor().height());
        return waitForScreen(
            name,
            [&](const QImage& now) {
                const auto pet = screenPets.widestFigure(now, under);
                return pet && pet->width() >= 20 && under.contains(pet->center());
            },
            4 * startSeconds);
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
    const auto household = storedHousehold(home);
    EXPECT_GE(household.size(), 2u) << "a household with pets";

    // Started again, Kobble brings back the same household.
    kobble = std::make_unique<Kobble>(home, "second-run");
    EXPECT_TRUE(waitForScreen("2-restarted", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble->session.output();
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    EXPECT_EQ(storedHousehold(home), household);
}

// A user's click: the pointer moves onto a pet first, as a hand would, then presses. The pet answers
// with a speech bubble (and hearts) above it. Walking pets may step away between the screenshot and
// the click, so a missed click is tried again.
TEST_F(KobbleDesktop, aClickedPetAnswersWithABubble) {
    Home home;
    Kobble kobble(home, "click");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();

    // The fill of even a one-word bubble; a few hearts together stay well under it.
    constexpr int bubbleFill = 800;
    std::map<std::string, int> misses; // why attempts failed, for the report
    const auto clickAPet = [&] {
        const QImage shot = desktop->screenshot();
        const auto pet = screenPets.widestFigure(shot, floor());
        if (!pet || pet->width() < 20) return ++misses["no pet wholly in view"], false;
        const QRect above(pet->center().x() - 300, pet->top() - 260, 600, 258);
        // Only a bubble the click brought counts.
        if (screenPets.flatPixels(shot, above) > bubbleFill / 4) return ++misses["a bubble already there"], false;
        const QPoint at = pet->center();
        if (!xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}))
            return ++misses["xdotool failed"], false;
        if (!pollUntil([&] { return pointerTaken(); }, 2)) return ++misses["the pet walked away"], false;
        if (!xdotool({"click", "1"})) return ++misses["xdotool failed"], false;
        if (waitForScreen("3-answered",
                          [&](const QImage& now) { return screenPets.flatPixels(now, above) > bubbleFill; }, 3))
            return true;
        return ++misses["no bubble after the click"], false;
    };
    const bool answered = pollUntil(clickAPet, 4 * startSeconds);
    std::string report;
    for (const auto& [why, count] : misses) report += why + ": " + std::to_string(count) + "\n";
    EXPECT_TRUE(answered) << report << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The clipboard peer, another program on the test's display: "copy TEXT" owns the clipboard until
// its input closes; "read" prints "plain" or "concealed", then the text.
struct ClipboardPeer {
    QProcess process;
    explicit ClipboardPeer(const QStringList& args) {
        process.start(KOBBLE_CLIPBOARD_PEER, args);
        process.waitForStarted();
    }
    ~ClipboardPeer() {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    bool ready() { return process.waitForReadyRead(10'000) && process.readLine().trimmed() == "ready"; }
    static QString read() {
        QProcess reader;
        reader.start(KOBBLE_CLIPBOARD_PEER, {"read"});
        reader.waitForFinished(10'000);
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

// Text another program copied: the hold hot key gives it to a pet, which carries it over its head;
// a right click on what it carries opens its menu, and "Copy it back to the clipboard" puts the
// text back where the other program reads it.
TEST_F(KobbleDesktop, aPetHoldsWhatAnotherProgramCopiedAndGivesItBack) {
    Home home;
    Kobble kobble(home, "hold");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("hold-1-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();

    ClipboardPeer copier({"copy", "Buy oat milk on the way home"});
    ASSERT_TRUE(copier.ready());
    // What the pet holds: a text's paper sheet, in its own colour.
    const QRgb sheetFill = 0xffFAF8F2;
    const auto holder = [&](const QImage& shot) -> std::optional<QRect> {
        const auto sheet = colourBounds(shot, sheetFill);
        return sheet && sheet->width() > 30 ? sheet : std::nullopt;
    };
    // The hot key may come before Kobble's grab of it is in place: it is pressed again until a pet holds.
    ASSERT_TRUE(pollUntil(
        [&] {
            xdotool({"key", "ctrl+alt+c"});
            return waitForScreen("hold-2-carried", [&](const QImage& shot) { return holder(shot).has_value(); }, 10);
        },
        4 * startSeconds))
        << kobble.session.output();

    // Right-click what the pet carries. The menu of what it holds is short; a click that found the
    // pet itself opens its longer menu. The row "Copy it back to the clipboard" is chosen once it
    // lights up under the pointer, as a user would wait to see. A pet that walked off with its card
    // closes it: a click elsewhere, and the whole is tried again.
    const QRgb menuFill = 0xffFFF8EC;
    copier.process.closeWriteChannel();
    std::map<std::string, int> misses; // why attempts failed, for the report
    const auto report = [&] {
        std::string text;
        for (const auto& [why, count] : misses) text += why + ": " + std::to_string(count) + "\n";
        return text;
    };
    const auto giveBack = [&] {
        const auto sheet = holder(desktop->screenshot());
        if (!sheet) return ++misses["nothing held in view"], false;
        const QPoint at = sheet->center();
        // The overlay takes the pointer once it is over a pet or what one holds.
        if (!xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}))
            return ++misses["xdotool failed"], false;
        if (!pollUntil([&] { return pointerTaken(); }, 2)) return ++misses["the overlay let the pointer through"], false;
        if (!xdotool({"click", "3"})) return ++misses["xdotool failed"], false;
        std::optional<QRect> card;
        const bool opened = waitForScreen("hold-3-menu",
                                          [&](const QImage& shot) {
                                              card = colourBounds(shot, menuFill);
                                              return card && card->width() > 150;
                                          },
                                          3);
        if (!opened) return ++misses["no menu opened"], false;
        if (card->height() >= 230) return ++misses["the pet's own menu opened"], false;
        // The second row under the card's header, below "Open" (rows 34 points high, 2 apart); its
        // plain right end takes the hover colour.
        const QPoint row(card->left() + 60, card->top() + 49 + 36);
        const QPoint plain(card->left() + 234, row.y());
        if (!pollUntil([&] { return desktop->screenshot().pixel(plain) == menuFill; }, 2))
            return ++misses["the card went before its row was seen"], false;
        if (!xdotool({"mousemove", std::to_string(row.x()), std::to_string(row.y())}))
            return ++misses["xdotool failed"], false;
        if (!pollUntil([&] { return desktop->screenshot().pixel(plain) != menuFill; }, 2))
            return ++misses["the row did not light up"], false;
        if (!xdotool({"click", "1"})) return ++misses["xdotool failed"], false;
        if (pollUntil([&] { return ClipboardPeer::read() == "plain\nBuy oat milk on the way home"; }, 3)) return true;
        return ++misses["nothing came back to the clipboard"], false;
    };
    // A press of the hot key that seemed lost may have given a second pet a copy: the sheet given
    // back is the one that goes.
    const auto sheetPixels = [&](const QImage& shot) {
        int count = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) count += shot.pixel(x, y) == sheetFill;
        return count;
    };
    const int held = sheetPixels(desktop->screenshot());
    const auto closeAnyCard = [&] { return xdotool({"mousemove", "960", "300"}) && xdotool({"click", "1"}); };
    EXPECT_TRUE(pollUntil([&] { return giveBack() || (closeAnyCard(), false); }, 4 * startSeconds))
        << report() << ClipboardPeer::read().toStdString() << kobble.session.output();
    EXPECT_TRUE(waitForScreen("hold-4-given-back", [&](const QImage& shot) { return sheetPixels(shot) < held * 3 / 4; }))
        << "the pet carries it no more";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// Windows opened on the desktop are ledges like any other: sooner or later a pet wanders up onto a
// window's top and stands there. Three windows side by side on the pets' monitor make that soon.
TEST_F(KobbleDesktop, aPetClimbsOntoAWindowsTop) {
    Home home;
    Kobble kobble(home, "window");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const std::vector<QRect> clients{{60, 560, 520, 160}, {700, 460, 520, 160}, {1340, 560, 520, 160}};
    std::vector<std::unique_ptr<Program>> windows;
    for (const QRect& r : clients) {
        const std::string geometry = std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
                                     std::to_string(r.x()) + "+" + std::to_string(r.y());
        windows.push_back(std::make_unique<Program>(std::vector<std::string>{"xmessage", "-geometry", geometry, "A ledge"},
                                                    std::vector<std::string>{},
                                                    home.root / ("xmessage-" + std::to_string(windows.size()) + ".log")));
    }

    // Each window's top as the screen shows it (its frame's title bar above the client), found
    // before any pet is up there.
    std::vector<QRect> ledges;
    ASSERT_TRUE(pollUntil(
        [&] {
            const QImage shot = desktop->screenshot();
            ledges.clear();
            for (const QRect& client : clients) {
                QPoint p = client.center();
                if (!screenPets.drawn(shot, p)) return false;
                while (p.y() > 0 && screenPets.drawn(shot, p - QPoint(0, 1))) p.ry() -= 1;
                ledges.emplace_back(client.left(), p.y() - 70, client.width(), 70);
            }
            return true;
        },
        startSeconds))
        << windows.front()->output();
    // Standing there, not passing on a climb or a jump: a whole pet right above a top, for a while.
    std::optional<std::chrono::steady_clock::time_point> since;
    const auto standing = [&](const QImage& shot) {
        const bool onTop = std::ranges::any_of(ledges, [&](const QRect& ledge) {
            const auto pet = screenPets.widestFigure(shot, ledge);
            return pet && pet->width() >= 20 && pet->height() >= 30 && pet->bottom() >= ledge.bottom() - 5;
        });
        if (!onTop) return since.reset(), false;
        const auto now = std::chrono::steady_clock::now();
        if (!since) since = now;
        return now - *since >= std::chrono::seconds(2);
    };
    EXPECT_TRUE(waitForScreen("4-on-a-window", standing, 16 * startSeconds)) << kobble.session.output();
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
    ASSERT_TRUE(waitForScreen("8-pets", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    const QRect top = cardStrip();
    ASSERT_EQ(drawnPixels(desktop->screenshot(), top), 0);

    power.setOnline(false, 2, 12);
    QImage withCard;
    ASSERT_TRUE(stillCard("9-battery-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(logSays(home, "A card of batt is shown")) << home.diagnosticsLog();
    const auto card = drawnBounds(withCard, top);
    ASSERT_TRUE(card);
    // "Later", the card's one button, is filled with the primary colour.
    const auto later = filledWith(withCard, *card, QColor(0xFF, 0x9A, 0x62));
    ASSERT_TRUE(later) << "no filled button on the card";
    // The stage notices a pointer a program moves within a second, and only then does its overlay
    // take clicks there: a click that came too soon went to the desktop, and is made again.
    const auto pressLater = [&] {
        return xdotool({"mousemove", std::to_string(later->x()), std::to_string(later->y())}) &&
               xdotool({"click", "1"}) &&
               waitForScreen("10-battery-later", [&](const QImage& shot) { return drawnPixels(shot, top) == 0; }, 2);
    };
    EXPECT_TRUE(pollUntil(pressLater, startSeconds)) << kobble.session.output();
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
        const QDBusMessage answer = bus.call(remind, QDBus::Block, 10'000);
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }
    QDBusConnection::disconnectFromBus(caller);
    QImage withReminder;
    ASSERT_TRUE(stillCard("11-reminder-card", withReminder)) << kobble.session.output();
    // A reminder runs in and stays until it is answered, so its pet is seen arriving.
    EXPECT_TRUE(waitForBringer("11-reminder-brought", withReminder)) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of remind is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// The window's id on the display, waiting until it is mapped when `wait` holds; empty when it
// does not show.
std::string windowNamed(const std::string& title, bool wait = true) {
    std::vector<std::string> arguments{"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"};
    if (wait) arguments.insert(arguments.begin() + 2, "--sync");
    Program search(std::move(arguments), {}, artifacts() / "xdotool-search.log");
    if (search.waitForExit(startSeconds) != 0) return {};
    std::string id = search.output();
    id = id.substr(0, id.find('\n'));
    return id;
}

// Keys typed into the window, once it has the keyboard: as a user types them, a little apart.
bool typeInto(const std::string& window, std::vector<std::string> keys) {
    if (!xdotool({"windowactivate", "--sync", window})) return false;
    keys.insert(keys.begin(), {"key", "--delay", "250"});
    return xdotool(std::move(keys));
}

// A new user's first start: the onboarding window asks before any pet comes; it is walked through
// with the keyboard (under openbox the overlays' frames take the pointer over other windows), and
// the adopted pets then walk in and introduce themselves, and a pet brings the first coaching card.
TEST_F(KobbleDesktop, aFirstStartOnboardsAndThePetsArriveWithTheirCoaching) {
    Home home;
    ASSERT_TRUE(storeHelperPreferences(home, walkedInCards()));
    Kobble kobble(home, "onboarding", {}, {}, true);
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    const std::string window = windowNamed("Welcome to Kobble");
    ASSERT_FALSE(window.empty()) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("13-onboarding-welcome", [&](const QImage& shot) {
        return drawnPixels(shot, QRect(0, 0, 1920, 1080)) > 200'000;
    })) << kobble.session.output();
    EXPECT_EQ(drawnPixels(desktop->screenshot(), floor()), 0) << "no pet comes before the user has chosen";
    // Return continues; on the adopt step Tab moves between the cards and Space picks.
    ASSERT_TRUE(typeInto(window, {"Return", "Tab", "space", "Tab", "space", "Tab", "space"}));
    waitForScreen("14-onboarding-adopted", [](const QImage&) { return false; }, 1);
    // Names, comfort, then the connection step's usage question: Tab to "Yes", Space.
    ASSERT_TRUE(typeInto(window, {"Return", "Return", "Return", "Tab", "space"}));
    waitForScreen("15-onboarding-connection", [](const QImage&) { return false; }, 1);
    // Uses, home, follow, feel, tricks and the login step's "Let them in"; the first Return may
    // go to the answer that has the focus, so the user presses it once more.
    ASSERT_TRUE(typeInto(window, {"Return", "Return", "Return", "Return", "Return", "Return", "Return"}));
    const auto closed = [] { return windowNamed("Welcome to Kobble", false).empty(); };
    if (!pollUntil(closed, 2)) ASSERT_TRUE(typeInto(window, {"Return"}));

    ASSERT_TRUE(waitForScreen("16-arrived", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    // Each pet introduces itself in a bubble over the floor, a few seconds in, under where the
    // panel opens.
    EXPECT_TRUE(waitForScreen("17-introduced", [&](const QImage& shot) {
        return screenPets.flatPixels(shot, QRect(0, screen().height() - 200, screen().width(), 140)) > 1500;
    })) << kobble.session.output();
    EXPECT_TRUE(closed()) << "the window has closed";
    // The panel opens once; 25 s after the arrival a pet brings the helpers' card.
    EXPECT_TRUE(pollUntil([&] { return home.diagnosticsLog().find("A card of intro is shown") != std::string::npos; },
                          3 * startSeconds))
        << home.diagnosticsLog();
    QImage withCard;
    EXPECT_TRUE(stillCard("18-coaching-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer("18-coaching-brought", withCard)) << "no pet came to the card";
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    EXPECT_EQ(storedHousehold(home).size(), 4u) << "the household and its three adopted pets";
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
    platform::test::PrivateBus session(platform::test::PrivateBus::Kind::session, calendarFolders(home));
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

    auto preferences = walkedInCards();
    preferences.update("heads", [](helpers::HelperSetting& s) { s.on = true; });
    ASSERT_TRUE(storeHelperPreferences(home, preferences));
    Kobble kobble(home, "meeting", session.address().toStdString(),
                  {"XDG_CACHE_HOME=" + (home.root / "cache").string(), "GSETTINGS_BACKEND=memory"});
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    QImage withCard;
    ASSERT_TRUE(stillCard("12-meeting-card", withCard)) << kobble.session.output();
    EXPECT_TRUE(waitForBringer("12-meeting-brought", withCard)) << "no pet came to the card";
    EXPECT_TRUE(logSays(home, "A card of heads is shown")) << home.diagnosticsLog();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

// On the household's second day the comfort pet asks "How's today?" once the user and the pet
// have been free for a minute and a half: its card comes to the top of the screen.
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
    Kobble kobble(home, "comfort-second");
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("13-comfort-back", [&](const QImage& shot) { return drawnPixels(shot, bottom()) > 300; }))
        << kobble.session.output();
    // The user is at the computer: the check-in waits for someone to answer it.
    ASSERT_TRUE(xdotool({"mousemove", "900", "500"}));
    EXPECT_EQ(drawnPixels(desktop->screenshot(), cardStrip()), 0) << "no card before the minute and a half";
    ASSERT_TRUE(
        pollUntil([&] { return home.diagnosticsLog().find("A card of comfort is shown") != std::string::npos; }, 150))
        << home.diagnosticsLog();
    QImage card;
    EXPECT_TRUE(stillCard("14-hows-today", card)) << kobble.session.output();
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
