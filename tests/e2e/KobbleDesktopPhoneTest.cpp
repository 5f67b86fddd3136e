#include "e2e/fixtures/ItemBounds.hpp"
#include "e2e/fixtures/KobbleDesktop.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// A right click on a pet opens its menu; its row "See <name>'s phone" opens the phone window on the
// pet's phone.
TEST_F(KobbleDesktop, aPetsMenuOpensItsPhone) {
    BusRun run("phone");
    [[maybe_unused]] auto& [session, home, sessionBus, kobble] = run;
    ASSERT_GT(kobble.pid, 0) << kobble.session.output();
    ASSERT_TRUE(waitForScreen("phone-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();

    Misses misses;
    const auto verb = typedVerbs(home, sessionBus, {"debug"});
    const auto openPhone = [&] { return openPhoneFromMenu(verb, home, "phone-2-menu", misses); };
    ASSERT_TRUE(pollUntil([&] { return openPhone() || (closeAnyCard(verb), false); }, 6 * startSeconds))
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
    auto household = (*db)->household().load();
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
    return bool((*db)->household().save(h, brain::Rep::fair));
}

// The desktop asks for less motion: a settings portal of the test's own (dbusmock, on Kobble's
// private session bus) says animations are off. An opened chat thread of the phone window then
// shows all its lines at once, where it would otherwise show the last three one by one.
TEST_F(KobbleDesktop, underReducedMotionAPhonesThreadShowsAllItsLinesAtOnce) {
    Home home;
    {
        Kobble first(home, "motion-first");
        ASSERT_GT(first.pid, 0) << first.session.output();
        ASSERT_TRUE(waitForScreen("motion-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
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
    ASSERT_TRUE(waitForScreen("motion-2-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble.session.output();
    Misses misses;
    const auto verb = typedVerbs(home, session.address().toStdString(), {"debug"});
    ASSERT_TRUE(pollUntil([&] { return openPhoneFromMenu(verb, home, "motion-3-menu", misses) || (closeAnyCard(verb), false); },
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
    // A desktop whose week starts on Monday, as a British one's does.
    const std::vector<std::string> british{"LANG=en_GB.UTF-8"};
    auto kobble = std::make_unique<Kobble>(home, "planner", sessionBus, british);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    ASSERT_TRUE(waitForScreen("planner-1-pets", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
        << kobble->session.output();
    const auto openPlanner = [&] {
        Program run({KOBBLE_BINARY, "kobble://open?screen=planner"}, joined(home.environment(), british, sessionBus),
                    home.root / "link.log");
        return run.waitForExit(startSeconds) == 0 ? windowNamed(*desktop, "School planner") : xcb_window_t(XCB_NONE);
    };

    const xcb_window_t planner = openPlanner();
    ASSERT_NE(planner, XCB_NONE) << kobble->session.output();
    keepScreen("planner-2-opened");
    // "Add a class" opens the class's sheet, whose name field takes the keys typed into the window.
    const auto debugVerb = typedVerbs(home, sessionBus, {"debug"});
    const auto add = [&] {
        const auto [status, said] = debugVerb({"item", "addClass"});
        return itemBounds(status, said);
    };
    ASSERT_TRUE(press(add, [&] { return debugVerb({"item", "classEditor/className"}).first == 0; }))
        << debugVerb({"item", "addClass"}).second << "\n" << kobble->session.output();
    ASSERT_TRUE(typeInto(planner, {"B", "i", "o", "l", "o", "g", "y", "Return"}));
    ASSERT_TRUE(pollUntil([&] { return storedPlan(home).find("\"Biology\"") != std::string::npos; }, startSeconds))
        << storedPlan(home);
    keepScreen("planner-3-class-added");

    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    kobble = std::make_unique<Kobble>(home, "planner-again", sessionBus, british);
    ASSERT_GT(kobble->pid, 0) << kobble->session.output();
    // Up before the link is handed to it, or the link's own run would be the one that starts.
    ASSERT_TRUE(waitForScreen("planner-4-pets-again", [&](const QImage& shot) { return petsShown(shot, bottom()); }))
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

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
