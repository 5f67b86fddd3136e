#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// Puts a stray at the door of the stored household, arrived a minute ago; false when the household
// cannot be read or written.
bool storeStrayAtTheDoor(const Home& home) {
    auto db = persistence::AppDatabase::open(home.data() / "zida.sqlite");
    if (!db) return false;
    auto household = (*db)->household().load();
    if (!household || !*household) return false;
    brain::Household& h = **household;
    h.stray = brain::StrayVisit{.strayID = "pretzel", .day = h.day, .arrivesAt = core::Date::now().adding(-60), .arrived = true};
    return bool((*db)->household().save(h, brain::Rep::fair));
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
    ASSERT_TRUE(waitForScreen("visitors-2-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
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
    auto household = (*db)->household().load();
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

// The atlas's page in the panel, as `kobble debug view` names it.
constexpr const char* atlasPage = "panelView/appPage/atlasApp";

// What a page a wheel scrolls shows once the program says the window that shows `item` has
// stopped scrolling (a wheel's scroll ends in its own time): the middle of the button filled with
// `colour` in `area`, where two screenshots in a row show it, since the one taken as the scroll's
// last frame was on its way can show it elsewhere.
struct Scrolled {
    bool atRest = false;
    std::optional<QPoint> button;
};
Scrolled scrolledTo(XDesktop& desktop, const DebugVerb& debugVerb, const std::string& item, const QRect& area, QColor colour) {
    const auto atRest = [&] { return debugVerb({"view", item}).second.find(" is at rest at ") != std::string::npos; };
    if (!atRest()) return {};
    const auto button = filledWith(desktop.screenshot(), area, colour);
    if (!atRest()) return {};
    if (button && filledWith(desktop.screenshot(), area, colour) != button) return {};
    return {true, button};
}

// Whether a place's card is open, as the program says: its send button is shown, in sight or
// scrolled away.
bool placeCardOpen(const DebugVerb& debugVerb) { return debugVerb({"view", "sendOnVacation"}).first == 0; }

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
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    QImage page;
    const auto whole = restingView(debugVerb, atlasPage, above, 150'000, "atlas-2-list", page);
    ASSERT_TRUE(whole) << kobble.session.output();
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
    ASSERT_TRUE(press([&] { return QRect(bluffs, QSize(1, 1)); }, [&] { return placeCardOpen(debugVerb); }))
        << kobble.session.output();
    std::optional<QPoint> send;
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto scrolled = scrolledTo(*desktop, debugVerb, atlasPage, *panel, primary);
            if (!scrolled.atRest) return false;
            send = scrolled.button;
            const bool placed = send && send->y() < panel->bottom() - 250;
            if (!placed) xdotool({"click", "5"});
            return placed;
        },
        patience))
        << debugVerb({"view", atlasPage}).second << kobble.session.output();
    keepScreen("atlas-3-card");
    // The pet says its goodbye and leaves; the button tells how the sending went: its word of
    // success in green, of failure in red. A button is pressed until it tells.
    const QRect card(QPoint(panel->left(), send->y() - 120), panel->bottomRight());
    const QColor success(0x1B, 0x7A, 0x44), failure(0xB3, 0x26, 0x2B);
    const auto succeeded = [&](QPoint button, const char* shotName) {
        std::optional<bool> told;
        QImage shot;
        press([button] { return QRect(button, QSize(1, 1)); },
              [&] {
                  shot = desktop->screenshot();
                  if (filledWith(shot, card, success)) told = true;
                  else if (filledWith(shot, card, failure)) told = false;
                  return told.has_value();
              });
        render::test::savePicture(shot, artifacts() / (std::string(shotName) + ".png"));
        return told;
    };
    ASSERT_EQ(succeeded(*send, "atlas-4-sent"), std::optional(true)) << kobble.session.output();

    // Once the sending's word has gone, the trip row with its call back stands under the button.
    QImage sent;
    ASSERT_TRUE(pollUntil([&] { return !filledWith(sent = desktop->screenshot(), card, success); }, patience));
    const auto sendNow = filledWith(sent, card, primary);
    ASSERT_TRUE(sendNow) << "the card lets another pet go";
    const QPoint callBack = *sendNow + QPoint(0, 123);
    EXPECT_EQ(succeeded(callBack, "atlas-5-called-back"), std::optional(true)) << kobble.session.output();
    // Quitting stores the household: the pet is stored at home.
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
    EXPECT_FALSE(anyVisiting(home));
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

// Waits for the program to say the atlas window is at rest (`kobble debug view`: no gesture to
// settle, no picture still painting), then for two screenshots in a row to show `shows` and the
// same picture over `area()`, the frame that came after the rest, which `shot` keeps.
bool mapStands(XDesktop& desktop, const DebugVerb& debugVerb, const std::function<bool(const QImage&)>& shows,
               const std::function<QRect()>& area, QImage& shot) {
    QImage before;
    return pollUntil(
        [&] {
            shot = {};
            if (debugVerb({"view", "Atlas"}).second.find(" is at rest at ") == std::string::npos ||
                !shows(shot = desktop.screenshot())) {
                before = {};
                return false;
            }
            return !std::exchange(before, shot).isNull() && movedBy(before, shot, area(), {}) > 0.97;
        },
        patience);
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
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    QImage page;
    ASSERT_TRUE(restingView(debugVerb, atlasPage, above, 150'000, "atlas-map-2-panel", page)) << kobble.session.output();
    const auto small = panelMap(page);
    ASSERT_TRUE(small) << "the panel shows the map";

    // The expand button ends the search row, two rows above the map's top.
    const QPoint expand(small->right() - 18, small->top() - 72);
    ASSERT_TRUE(press([&] { return QRect(expand, QSize(1, 1)); },
                      [&] { return windowNamed(*desktop, "Atlas", false) != XCB_NONE; }))
        << kobble.session.output();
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
    // Its first picture painted, as the program says, and on the screen where the window settled.
    QImage shown;
    const bool stands = mapStands(*desktop, debugVerb, mapShown, [&] { return map->adjusted(20, 20, -20, -20); }, shown);
    render::test::savePicture(shown, artifacts() / "atlas-map-3-window.png");
    ASSERT_TRUE(stands) << debugVerb({"view", "Atlas"}).second << kobble.session.output();
    const QRect inner = map->adjusted(2, 2, -2, -2);
    const QRect corner(inner.right() - 130, inner.bottom() - 110, 130, 110);
    const QColor minimapLand(0x93, 0xB9, 0x98);
    EXPECT_FALSE(filledWith(shown, corner, minimapLand)) << "no minimap over the whole map";

    // Ctrl and the wheel zoom in around the middle; the minimap comes in the corner.
    const QPoint middle = inner.center();
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y())}));
    ASSERT_TRUE(xdotool({"keydown", "ctrl"}) && xdotool({"click", "--repeat", "8", "--delay", "30", "4"}) &&
                xdotool({"keyup", "ctrl"}));
    // Once the program says the zoom settled and its detail is painted, the map stands with the
    // minimap in its corner.
    QImage zoomed;
    const bool zoomedIn = mapStands(
        *desktop, debugVerb, [&](const QImage& shot) { return filledWith(shot, corner, minimapLand).has_value(); },
        [&] { return inner.adjusted(40, 40, -150, -120); }, zoomed);
    render::test::savePicture(zoomed, artifacts() / "atlas-map-4-zoomed.png");
    ASSERT_TRUE(zoomedIn) << debugVerb({"view", "Atlas"}).second << kobble.session.output();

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
    ASSERT_TRUE(press([&] { return QRect(pin, QSize(1, 1)); }, [&] { return placeCardOpen(debugVerb); }))
        << kobble.session.output();
    const QRect under(QPoint(map->left(), map->bottom() + 4), QPoint(map->right(), screen().bottom() - 70));
    const QColor primary(0xFF, 0x9A, 0x62);
    std::optional<QPoint> send;
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(under.center().x()), std::to_string(under.top() + 40)}));
    ASSERT_TRUE(pollUntil(
        [&] {
            const auto scrolled = scrolledTo(*desktop, debugVerb, "Atlas", under, primary);
            if (!scrolled.atRest) return false;
            send = scrolled.button;
            if (!send) xdotool({"click", "5"});
            return send.has_value();
        },
        patience))
        << kobble.session.output();
    keepScreen("atlas-map-6-card");
    EXPECT_EQ(kobble.terminate(), 0) << kobble.session.output();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
