/*
 * Checks how a flight alert becomes a scene on the stage and then comes back as an ordinary card.
 * FlightScenes runs over Flights, which plays the card stage, records what it is asked and holds
 * delayed jobs until a test calls advance. A scene passes through the tower's line, the airport's
 * playAirportScene and at last HandedBack::deliver, so the tests read the records at chosen times
 * to pin down the order and the delays. The static parts, kindOf and momentOf, and the reading of
 * aircraft models are checked without a clock.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/helpers/cards/CardStage.hpp"
#include "app/helpers/cards/FlightScenes.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "stage/airport/FlightAircraft.hpp"
#include "stage/hooks/StageAirport.hpp"
#include "stage/hooks/StageControls.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Kind = stage::AirportMoment::Kind;

// One object stands for both stage hooks. It notes a moment even when plays is false, so a refused
// scene still shows up in asked.
struct FakeAirport final : stage::StageAirport, stage::StageControls {
    bool plays = true;
    std::vector<stage::AirportMoment> asked;
    int moves = 0;
    bool playAirportScene(const stage::AirportMoment& moment) override {
        asked.push_back(moment);
        return plays;
    }
    void moveToLargestDisplay() override { ++moves; }
};

// The cards the scenes hand their cards back to, written down.
struct HandedBack final : HelpersGlue {
    std::vector<helpers::HelperAlert> alerts;
    void deliver(const helpers::HelperAlert& alert) override { alerts.push_back(alert); }
};

// The scenes over a fake stage, with a clock of their own that a test moves on by hand.
struct Flights final : CardStage {
    // The scenes are built from the doors, this stage and the cards, so scenes has to stay below
    // the doors and cards members it is given.
    FakeAirport airport;
    test::FakeDoors doors;
    HandedBack cards;
    std::vector<brain::LineRequest> towerAsked;
    std::vector<double> calledOut;
    double now = 0;
    // Jobs with the time they fall due on the test's own clock, an absolute time and not a
    // remaining delay.
    std::vector<std::pair<double, std::function<void()>>> waiting;
    FlightScenes scenes{doors.doors(), *this, cards};

    Flights() { doors.stageHooks.install(airport); }

    // The stage of the cards: the tower answers with its key and the flight's number; nothing
    // else of a card is played here.
    std::optional<std::string> towerLine(const brain::LineRequest& request) override {
        towerAsked.push_back(request);
        // The number is read with at, so a request without that parameter throws and fails the
        // test.
        return request.key + " " + request.params.at("number");
    }
    void callEveryoneIn(double seconds) override { calledOut.push_back(seconds); }
    void later(double seconds, std::function<void()> job) override { waiting.emplace_back(now + seconds, std::move(job)); }
    std::optional<std::string> line(const brain::Pet&, const brain::LineRequest&) override { return std::nullopt; }
    void voice(const core::Uuid&) override {}
    stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
    void showCard(const helpers::HelperAlert&, std::string_view) override {}
    bool scoreScene(const helpers::HelperAlert&) override { return false; }

    // Moves the clock first and then runs what is due, so a job queued by a running job counts
    // from the new time. With the clock at 1.3, a ten-second job queued then is due at 11.3: it
    // still waits at 11.2 and runs at 11.4. Due jobs run in the order they were queued, not by due
    // time.
    void advance(double seconds) {
        now += seconds;
        for (bool ran = true; ran;) {
            ran = false;
            // The job is moved out and erased before it runs, and the scan then starts again,
            // because the job may call later and so invalidate the iterators. The tiny margin lets
            // a job run on its exact due time despite rounding in the added seconds.
            for (auto it = waiting.begin(); it != waiting.end(); ++it)
                if (it->first <= now + 1e-9) {
                    auto job = std::move(it->second);
                    waiting.erase(it);
                    job();
                    ran = true;
                    break;
                }
        }
    }
};

helpers::HelperAlert flight(std::string stage, std::map<std::string, std::string> more = {}) {
    helpers::HelperAlert alert;
    alert.helper = "flight";
    alert.delivery = helpers::DeliveryStyle::walkIn;
    alert.params = {{"stage", std::move(stage)}, {"flightNumber", "BA117"}, {"number", "Sam · BA117"}};
    // Inserting keeps the entries already there, so more can add parameters but not replace the
    // stage or the two numbers. A test that wants an alert without "number" has to erase it.
    alert.params.insert(more.begin(), more.end());
    return alert;
}

TEST(FlightScenes, OnlyATakeOffALandingOrACruiseOfAFlightThatHadNoSceneYetPlaysOne) {
    helpers::HelperAlert done = flight("departed", {{"scene", "done"}});
    helpers::HelperAlert other = flight("departed");
    other.helper = "trains";
    const std::vector<std::pair<helpers::HelperAlert, std::optional<Kind>>> rows{
        {flight("departed"), Kind::departure}, {flight("landed"), Kind::arrival}, {flight("enroute"), Kind::cruise},
        {flight("delayed"), std::nullopt},     {flight(""), std::nullopt},        {done, std::nullopt},
        {other, std::nullopt}};
    for (const auto& [alert, kind] : rows) {
        EXPECT_EQ(FlightScenes::kindOf(alert), kind) << alert.params.at("stage");
        // A fresh stage for each row, so calledOut tells about this alert alone: the pets are
        // called in exactly when a scene is taken on.
        Flights f;
        EXPECT_EQ(f.scenes.playFlightScene(alert), kind.has_value());
        EXPECT_EQ(f.calledOut.empty(), !kind.has_value());
    }
}

TEST(FlightScenes, TheMomentTakesTheTravellersTitleAndTheBareNumbersTail) {
    const auto departure = FlightScenes::momentOf(flight("departed", {{"percent", "42.5"}, {"left", "2h 5m"},
                                                                      {"fromCode", "LHR"}, {"aircraft", "Boeing 787-9"}}),
                                                  Kind::departure, "cleared");
    EXPECT_EQ(departure.title, "Sam · BA117");
    // The tail comes from flightNumber, not from the title with the traveller's name in it.
    EXPECT_EQ(departure.tail, FlightScenes::tailOf("BA117"));
    EXPECT_EQ(departure.fromCode, "LHR");
    EXPECT_EQ(departure.toCode, "");
    EXPECT_EQ(departure.aircraft, stage::AircraftType::b787);
    EXPECT_EQ(departure.towerLine, "cleared");
    // The percentage becomes a fraction: 42.5 / 100 = 0.425. In the arrival below, "soon" is no
    // number and leaves the progress empty instead of zero.
    EXPECT_EQ(departure.progress, 0.425);
    EXPECT_EQ(departure.left, "2h 5m to go");
    EXPECT_FALSE(departure.welcome);

    auto bare = flight("landed", {{"percent", "soon"}});
    bare.params.erase("number");
    const auto arrival = FlightScenes::momentOf(bare, Kind::arrival, std::nullopt);
    EXPECT_EQ(arrival.title, "BA117");
    EXPECT_EQ(arrival.welcome, "Welcome back!");
    EXPECT_FALSE(arrival.progress);
    EXPECT_FALSE(arrival.left);
    EXPECT_EQ(FlightScenes::momentOf(flight("landed", {{"who", "Sam"}}), Kind::arrival, std::nullopt).welcome,
              "Welcome, Sam!");
    // A known traveller is not enough for a welcome; the cruise has none, unlike the arrival
    // above.
    EXPECT_FALSE(FlightScenes::momentOf(flight("enroute", {{"who", "Sam"}}), Kind::cruise, std::nullopt).welcome);
}

TEST(FlightScenes, TheModelTextIsReadFromItsFirstBytesOfWholeCharacters) {
    const std::string padding(300, 'x');
    const std::string accents = std::string(255, 'x') + "e\u0301a330"; // the accent would straddle byte 256
    // The a320 is the answer for a missing, empty or unrecognised model, so the rows that expect
    // it show text that was not matched. The last literal is split because a hex escape would
    // swallow the digits after it, and its length is given for the 11 bytes it holds.
    const std::vector<std::pair<std::optional<std::string>, stage::AircraftType>> rows{
        {"Airbus A340-600", stage::AircraftType::a330},
        {std::nullopt, stage::AircraftType::a320},
        {"", stage::AircraftType::a320},
        {padding, stage::AircraftType::a320},
        {"a330" + padding, stage::AircraftType::a330},
        {padding + "a330", stage::AircraftType::a320}, // past the cut
        {accents, stage::AircraftType::a320},
        {std::string("\xFF\xFE a3\xC0" "30 \xE2\x82", 11), stage::AircraftType::a320},
    };
    for (const auto& [model, type] : rows) EXPECT_EQ(stage::aircraftOfFlight(model), type) << model.value_or("(none)");
    // Every type's own label must read back as that type, so a new aircraft type needs a label
    // that aircraftOfFlight can tell from the others.
    for (const auto type : core::allCases<stage::AircraftType>())
        EXPECT_EQ(stage::aircraftOfFlight(std::string(stage::shapeOf(type).label)), type) << stage::shapeOf(type).label;
}

TEST(FlightScenes, AGroundSceneStartsAfterAMomentAndItsPeekFollowsTenSecondsLater) {
    Flights f;
    auto alert = flight("departed", {{"to", "Boston"}});
    alert.sound = true;
    ASSERT_TRUE(f.scenes.playFlightScene(alert));
    EXPECT_EQ(f.calledOut, std::vector<double>{FlightScenes::watchSeconds});
    ASSERT_EQ(f.towerAsked.size(), 1u);
    EXPECT_EQ(f.towerAsked[0].key, "atc.cleared");
    // The whole map is compared: the tower gets the bare flight number under "number", not the
    // alert's own "number" with the traveller's name.
    EXPECT_EQ(f.towerAsked[0].params, (std::map<std::string, std::string>{{"number", "BA117"}, {"to", "Boston"}}));
    f.advance(1.1);
    EXPECT_TRUE(f.airport.asked.empty());
    f.advance(0.2);
    ASSERT_EQ(f.airport.asked.size(), 1u);
    EXPECT_EQ(f.airport.asked[0].towerLine, "atc.cleared BA117");
    EXPECT_EQ(f.doors.sounds, std::vector<audio::SoundEffect>{audio::SoundEffect::whoosh});
    f.advance(9.9);
    EXPECT_TRUE(f.cards.alerts.empty());
    f.advance(0.2);
    ASSERT_EQ(f.cards.alerts.size(), 1u);
    // The "done" mark is what keeps the returned card from starting a scene again, since kindOf
    // answers nothing for it. The style has changed from walkIn to peek.
    EXPECT_EQ(f.cards.alerts[0].params.at("scene"), "done");
    EXPECT_EQ(f.cards.alerts[0].delivery, helpers::DeliveryStyle::peek);
    EXPECT_FALSE(FlightScenes::kindOf(f.cards.alerts[0])); // no second scene
}

TEST(FlightScenes, ACruisePlaysAtOnceAndARefusedSceneDeliversTheCardInItsOwnStyle) {
    Flights f;
    ASSERT_TRUE(f.scenes.playFlightScene(flight("enroute")));
    ASSERT_EQ(f.airport.asked.size(), 1u);
    EXPECT_EQ(f.towerAsked[0].key, "atc.landed");
    EXPECT_TRUE(f.doors.sounds.empty()); // the alert asked for no sound
    f.advance(6);
    ASSERT_EQ(f.cards.alerts.size(), 1u);

    Flights refused;
    refused.airport.plays = false;
    // Still true although the stage will refuse: a ground scene asks the airport only after its
    // delay, when the caller already has its answer. The card then comes at once, without the ten
    // seconds' wait.
    ASSERT_TRUE(refused.scenes.playFlightScene(flight("landed")));
    refused.advance(1.2);
    ASSERT_EQ(refused.cards.alerts.size(), 1u);
    EXPECT_EQ(refused.cards.alerts[0].delivery, helpers::DeliveryStyle::walkIn);
    EXPECT_EQ(refused.cards.alerts[0].params.at("scene"), "done");
}

TEST(FlightScenes, ADockAlertMovesThePetsOnlyWhenItAsksAndAllDisplaysAreInUse) {
    struct Row {
        std::string move;
        bool onlyMain;
        int moves;
    };
    // The second and third rows each spoil one of the two conditions, so neither the alert's wish
    // nor the display setting is enough by itself.
    for (const Row& row : {Row{"true", false, 1}, Row{"false", false, 0}, Row{"true", true, 0}}) {
        Flights f;
        f.doors.settings.onlyMainDisplay = row.onlyMain;
        helpers::HelperAlert dock;
        dock.helper = "dock";
        dock.params = {{"stage", "docked"}, {"move", row.move}};
        f.scenes.dockArrived(dock);
        // The move is delayed: nothing has happened at 1.4 seconds, and by 1.6 it has been made if
        // it is due at all.
        f.advance(1.4);
        EXPECT_EQ(f.airport.moves, 0);
        f.advance(0.2);
        EXPECT_EQ(f.airport.moves, row.moves) << row.move << row.onlyMain;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
