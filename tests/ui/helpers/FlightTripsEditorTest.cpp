/*
 * Checks following and stopping flights at two levels: by direct calls on the editor, then with
 * keys and clicks in the flight helper's options window. An add returns an empty string on success
 * or the sentence to show the user, and what it stored is read back from the "trips" option of the
 * "flight" setting. Page rows are compared with that stored list, so display and storage are held
 * to the same order.
 */
#include "helpers/inputs/FlightTrip.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui::KOBBLE_TEST_UNIT {

using test::HelperWorld;

// trips() decodes the stored option afresh on each call and reads it with at(), so a test has to
// add a flight before calling it.
struct Flights : ::testing::Test {
    HelperWorld w;
    std::vector<helpers::FlightTrip> trips() const {
        return helpers::FlightTrip::decode(w.prefs.setting("flight").options.at("trips"));
    }
};

TEST_F(Flights, AFlightIsFollowedOnceADayAndReplacedByANewerEntry) {
    const QString wrong = "That doesn't look like a flight number. Try \"KQ 101\" or \"BA79\".";
    EXPECT_TRUE(w.flights.page().value("rows").toList().isEmpty());
    EXPECT_EQ(w.flights.add("101", "2025-06-20", ""), wrong) << "digits without an airline";
    EXPECT_FALSE(w.prefs.setting("flight").options.contains("trips")) << "nothing stored";

    // Case and the space are normalised before storing: were "kq 101" kept as typed, the later
    // KQ101 of that day would not replace it and four trips would remain.
    EXPECT_EQ(w.flights.add("kq 101", "2025-06-20", ""), "");
    EXPECT_EQ(w.flights.add("BA79", "2025-06-20", ""), "");
    // Flight and date together identify a trip. This add takes out the first entry and appends its
    // own, leaving BA79 in front, and the name is trimmed.
    EXPECT_EQ(w.flights.add("KQ101", "2025-06-20", "  Mum  "), "") << "the same flight that day";
    EXPECT_EQ(w.flights.add("KQ101", "2025-06-21", ""), "") << "another day: another trip";
    const auto stored = trips();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].number, "BA79");
    EXPECT_EQ(stored[1].number, "KQ101");
    EXPECT_EQ(stored[1].who, "Mum") << "the newer entry, last, with its name";
    EXPECT_EQ(w.flights.page().value("rows").toList()[1].toMap().value("title"), "Mum · KQ101");
    EXPECT_EQ(w.flights.page().value("rows").toList()[1].toMap().value("day"), "the day 2025-06-20");

    // A name is cut at 40 characters, not refused: 50 go in, 40 are stored.
    const std::string longName(50, 'n');
    EXPECT_EQ(w.flights.add("LH123", "2025-06-22", QString::fromStdString(longName)), "");
    EXPECT_EQ(trips().back().who, std::string(40, 'n'));

    // `stored` was copied before LH123 was added, so its index 2 is KQ101 on the 21st. Removing
    // that leaves BA79, KQ101 on the 20th and LH123.
    w.flights.remove(QString::fromStdString(stored[2].id.text()));
    EXPECT_EQ(trips().size(), 3u);
    EXPECT_EQ(trips()[1].date, "2025-06-20") << "only the trip with that id went, not its namesake";
    EXPECT_EQ(w.flights.page().value("earliest"), "2025-06-14") << "yesterday may still be picked";
}

// The flight helper is off until asked for: following a flight is asking, stopping one is not.
TEST_F(Flights, FollowingAFlightTurnsItsHelperOn) {
    const auto on = [&] { return w.prefs.isOn(w.helper("flight")); };
    ASSERT_FALSE(on()) << "off to start with";
    EXPECT_NE(w.flights.add("101", "2025-06-20", ""), "");
    EXPECT_FALSE(on()) << "a number refused follows nothing";
    EXPECT_EQ(w.flights.add("KQ101", "2025-06-20", ""), "");
    EXPECT_TRUE(on());

    // Switched off by hand first, so that a removal which turned the helper on would show.
    w.prefs.update("flight", [](helpers::HelperSetting& setting) { setting.on = false; });
    w.flights.remove(QString::fromStdString(trips()[0].id.text()));
    EXPECT_FALSE(on()) << "stopping a flight leaves the helper as the user set it";

    // The add still succeeds here; only the switching on is held back.
    w.helper("flight").comingSoon = true;
    EXPECT_EQ(w.flights.add("BA79", "2025-06-20", ""), "");
    EXPECT_FALSE(w.prefs.setting("flight").on.value_or(false)) << "a helper not released yet stays off";
}

TEST_F(Flights, YesterdayIsTheCalendarsDayBefore) {
    // 00:30 on 30 March 2026 in Berlin, after a night of 23 hours: 24 hours back is the 28th.
    w.now = core::Date::fromSeconds(1774823400);
    w.calendar = *core::Calendar::inTimeZone("Europe/Berlin");
    // Built after the clock and calendar are set, so both are in place from its start.
    const FlightTrips flights(w.doors(), w.surroundings);
    EXPECT_EQ(flights.page().value("today"), "2026-03-30");
    EXPECT_EQ(flights.page().value("earliest"), "2026-03-29");
}

TEST(FlightTripsEditor, AFlightTypedInTheOptionsIsFollowedAndStopped) {
    for (const auto& look : test::screenLooks) {
        // Each look gets a new world, so no trip carries over. It is declared before the screen
        // and therefore outlives the router it registers with.
        HelperWorld w;
        w.online = false;
        test::PanelOnScreen screen{look.appearance, look.rightToLeft};
        w.registerWith(screen.router);
        screen.router.door().open(app::windows::HelperOptions{"flight"});
        screen.window = screen.router.window("helper-flight");
        ASSERT_TRUE(screen.window) << look.name;
        screen.settle();
        ASSERT_NE(screen.find("noFlights"), nullptr);
        EXPECT_FALSE(screen.find("followFlight")->isEnabled());
        // Key events go to the focused item, so the field needs focus before the typing; Return
        // then submits the form.
        screen.find("flightNumberInput")->forceActiveFocus();
        for (const char c : std::string_view("kq 101")) QTest::keyClick(screen.window, c);
        QTest::keyClick(screen.window, Qt::Key_Return);
        screen.settle();
        ASSERT_EQ(w.flights.page().value("rows").toList().size(), 1) << look.name;
        EXPECT_EQ(screen.text("flightNumberInput"), "") << "the form is reset";
        screen.keep("flight-trips-" + look.name);
        // The id is made when the trip is added, so it is read from the page to find the row whose
        // stop button is clicked.
        const QString id = w.flights.page().value("rows").toList()[0].toMap().value("id").toString();
        ASSERT_TRUE(screen.click("stopFollowing", Qt::LeftButton, screen.find("trip:" + id)));
        screen.settle();
        EXPECT_NE(screen.find("noFlights"), nullptr);
        screen.closeWindows();
    }
}

} // namespace kobble::ui::KOBBLE_TEST_UNIT
