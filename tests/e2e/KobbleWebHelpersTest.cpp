#include "e2e/fixtures/WebSources.hpp"
#include "helpers/lists/ParcelEntry.hpp"
#include "service/fixtures/UpstreamFormats.hpp"

namespace kobble::e2e {
namespace KOBBLE_TEST_UNIT {

// "2027-01-02T20:50:00Z".
std::string utc(double seconds) {
    const auto at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// One Premier League game with Arsenal at home in football-data.org's v4 form, as its
// documentation and the service's recorded answers give it; the score is none before kick-off.
std::string arsenalAtHome(std::int64_t id, double kickOff, const std::string& status, const std::string& away,
                          std::optional<int> arsenalGoals) {
    const std::string goals = arsenalGoals ? std::to_string(*arsenalGoals) : "null";
    const std::string against = arsenalGoals ? "0" : "null";
    const std::string minute = status == "IN_PLAY" ? "10" : "null";
    return R"({"area":{"id":2072,"name":"England","code":"ENG","flag":"https://crests.football-data.org/770.svg"},
   "competition":{"id":2021,"name":"Premier League","code":"PL","type":"LEAGUE","emblem":"https://crests.football-data.org/PL.png"},
   "season":{"id":2287,"startDate":"2026-08-15","endDate":"2027-05-23","currentMatchday":20,"winner":null},
   "id":)" + std::to_string(id) + R"(,"utcDate":")" + utc(kickOff) + R"(","status":")" + status + R"(","minute":)" + minute +
           R"(,"injuryTime":null,"matchday":20,"stage":"REGULAR_SEASON","group":null,"lastUpdated":")" + utc(kickOff) + R"(",
   "homeTeam":{"id":57,"name":"Arsenal FC","shortName":"Arsenal","tla":"ARS","crest":"https://crests.football-data.org/57.png"},
   "awayTeam":)" + away + R"(,
   "score":{"winner":null,"duration":"REGULAR","fullTime":{"home":)" + goals + R"(,"away":)" + against +
           R"(},"halfTime":{"home":)" + goals + R"(,"away":)" + against + R"(}},
   "odds":{"msg":"Activate Odds-Package in User-Panel to retrieve odds."},"referees":[]})";
}

const std::string manCity =
    R"({"id":65,"name":"Manchester City FC","shortName":"Man City","tla":"MCI","crest":"https://crests.football-data.org/65.png"})";
const std::string chelsea =
    R"({"id":61,"name":"Chelsea FC","shortName":"Chelsea","tla":"CHE","crest":"https://crests.football-data.org/61.png"})";

// v4/matches and v4/competitions/PL/matches: the list's games.
std::string matches(const std::vector<std::string>& games) {
    std::string list;
    for (const std::string& game : games) list += (list.empty() ? "" : ",") + game;
    return R"({"filters":{"permission":"TIER_ONE"},"resultSet":{"count":)" + std::to_string(games.size()) + R"(},"matches":[)" +
           list + "]}";
}

constexpr std::int64_t liveGame = 500'101;
constexpr std::int64_t comingGame = 500'102;

// Today's game, kicked off ten minutes ago, with Arsenal's goals so far.
std::string playing(int goals, const std::string& status = "IN_PLAY") {
    return matches({arsenalAtHome(liveGame, core::Date::now().secondsSince1970 - 600, status, manCity, goals)});
}

// Following Arsenal in the Premier League, as the sports app's Teams tab leaves it.
helpers::HelperPreferences followingArsenal() {
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("scores", [](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["teams"] = helpers::FollowedTeam::encode({{.id = "fd-57", .tla = "ARS", .name = "Arsenal", .league = "PL"}});
    });
    return preferences;
}

class KobbleWebHelpers : public KobbleDesktop {
protected:
    void SetUp() override {
        KobbleDesktop::SetUp();
        if (IsSkipped()) return;
        web.upstreams.server.answer("/fd/v4/matches", {.status = 200, .body = playing(0), .headers = {}});
        ASSERT_TRUE(web.loopback.start());
        if (joinsFriends()) {
            ASSERT_TRUE(household.join(web.loopback, "Oak")) << household.home.diagnosticsLog();
        } else {
            ASSERT_TRUE(household.settle(web.loopback));
        }
    }
    virtual bool joinsFriends() const { return true; }

    // Kobble started with the helpers so set up, once its pets are out; the screenshot is kept as
    // `name`-1-pets.
    ::testing::AssertionResult started(const std::string& name, const helpers::HelperPreferences& preferences) {
        kobble = household.start(name, preferences);
        if (!kobble || kobble->pid <= 0) return ::testing::AssertionFailure() << "Kobble did not start";
        if (!waitForScreen(name + "-1-pets", [&](const QImage& shot) { return petsShown(shot, floor()); }))
            return ::testing::AssertionFailure() << kobble->session.output();
        return ::testing::AssertionSuccess();
    }

    // The sports app opened by its link, once the program says its page is at rest.
    ::testing::AssertionResult sportsAppOpen(const DebugVerb& debugVerb, const std::string& name) {
        Program link({KOBBLE_BINARY, "kobble://open?screen=sports"},
                     joined(household.home.environment(), {}, household.sessionBus), household.home.root / "link.log");
        if (link.waitForExit(startSeconds) != 0) return ::testing::AssertionFailure() << link.output();
        QImage page;
        if (!restingView(debugVerb, sportsPage, QRect(0, 0, screen().width(), 700), 150'000, name, page))
            return ::testing::AssertionFailure() << kobble->session.output();
        return ::testing::AssertionSuccess();
    }
    // Whether the sports app shows `item` (a path under its page).
    static bool shows(const DebugVerb& debugVerb, const std::string& item) {
        return debugVerb({"view", std::string(sportsPage) + "/" + item}).first == 0;
    }
    static std::string id(std::int64_t game) { return "fd-" + std::to_string(game); }

    static constexpr const char* sportsPage = "panelView/appPage/sportsApp";
    WebService web;
    ServiceHome household;
    std::unique_ptr<Kobble> kobble;
};

// A household that never joins Friends: its helpers register with the service for themselves.
class KobbleWebHelpersOutsideFriends : public KobbleWebHelpers {
protected:
    bool joinsFriends() const override { return false; }
};

// A followed team's goal read by the service from football-data.org brings the score bug to the
// display's corner; after the final the league table, read from the source's standings, comes as
// a card, and the sports app lists the team's coming game from the league's fixtures.
TEST_F(KobbleWebHelpers, aFollowedTeamsGoalAndFinalFromTheSourcePlayWithTheScoreBugAndTheTable) {
    const double tomorrow = core::Date::now().secondsSince1970 + 86'400;
    web.upstreams.server.answer("/fd/v4/competitions/PL/matches",
                                {.status = 200, .body = matches({arsenalAtHome(comingGame, tomorrow, "TIMED", chelsea, {})}), .headers = {}});
    web.upstreams.server.answer("/fd/v4/competitions/PL/standings",
                                {.status = 200, .body = service::test::scores::footballDataStandings, .headers = {}});
    ASSERT_TRUE(started("web-scores", followingArsenal()));
    const auto verb = typedVerbs(household.home, household.sessionBus, {"debug"});
    // The first reading only sets the game as it stands.
    ASSERT_TRUE(pollUntil([&] { return web.answered("/v1/scores") >= 1; }, startSeconds)) << web.loopback.service.log();
    const QRect corner(0, 0, 420, 140);
    const int cornerBefore = screenPets.flatPixels(desktop->screenshot(), corner);
    const std::size_t before = web.answered("/v1/scores");
    web.upstreams.server.answer("/fd/v4/matches", {.status = 200, .body = playing(1), .headers = {}});
    // The service asks the source again once its answer is 20 s old; the goal is told from the
    // first answer of the household's that carries it.
    ASSERT_TRUE(pollUntil([&] { return web.answered("/v1/scores") > before && web.upstreams.server.calls("/fd/v4/matches") >= 2; },
                          3 * startSeconds))
        << web.loopback.service.log();
    EXPECT_TRUE(scoreBugShown(verb, "web-scores-2-bug", corner, cornerBefore + 2000)) << household.home.diagnosticsLog();

    web.upstreams.server.answer("/fd/v4/matches", {.status = 200, .body = playing(1, "FINISHED"), .headers = {}});
    std::string said;
    ASSERT_TRUE(saysUntil(verb, {"score-table"}, "The league table is asked for.", 4 * startSeconds, said)) << said;
    EXPECT_TRUE(saysUntil(verb, {"helper-card"}, "scores: Arsenal are 2nd in the Premier League", 2 * startSeconds, said))
        << said << "\n" << web.loopback.service.log();
    QImage card;
    EXPECT_TRUE(restingCard(verb, "web-scores-3-table", card)) << said;

    // Over the card's corner of the display, the panel's page.
    ASSERT_TRUE(sportsAppOpen(verb, "web-scores-4-app"));
    EXPECT_TRUE(pollUntil([&] { return shows(verb, "comingList/gameRow:" + id(comingGame)); }, patience))
        << "the coming game from the fixtures\n" << web.loopback.service.log();
    keepScreen("web-scores-4-app");
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// The source goes down mid-game: the service goes on answering with its last reading, marked
// stale, and Kobble keeps the game, its card in the sports app saying how old the score is once
// it has not been read anew for three minutes.
TEST_F(KobbleWebHelpers, aSourceGoneMidGameLeavesTheGameShownWithHowOldItsScoreIs) {
    ASSERT_TRUE(started("web-stale", followingArsenal()));
    const auto verb = typedVerbs(household.home, household.sessionBus, {"debug"});
    ASSERT_TRUE(pollUntil([&] { return web.answered("/v1/scores") >= 1; }, startSeconds)) << web.loopback.service.log();
    ASSERT_TRUE(sportsAppOpen(verb, "web-stale-2-app"));
    const std::string card = "onNow/matchCard:" + id(liveGame);
    ASSERT_TRUE(pollUntil([&] { return shows(verb, card); }, patience)) << "the game on now";
    EXPECT_FALSE(shows(verb, card + "/staleNote")) << "a score just read";

    web.upstreams.server.stop();
    ASSERT_TRUE(web.loopback.service.waitForLog("v1/scores: ")) << web.loopback.service.log();
    const std::size_t before = web.answered("/v1/scores");
    ASSERT_TRUE(pollUntil([&] { return web.answered("/v1/scores") > before; }, 2 * startSeconds)) << web.loopback.service.log();
    EXPECT_TRUE(shows(verb, card)) << "the game stays while its source is down";
    // The service's stale answers come every 20 s; the score was read last before the source went.
    EXPECT_TRUE(pollUntil([&] { return shows(verb, card + "/staleNote"); }, 5 * patience)) << web.loopback.service.log();
    keepScreen("web-stale-3-old-score");
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// The rates helper on, its pairs the default euro to dollar, from midnight, in a household that
// never joined Friends: its card of the day brings the bank's reference rate as the service quotes
// it against the dollar, the helpers having registered once for themselves, and Friends still
// holds nothing of the household.
TEST_F(KobbleWebHelpersOutsideFriends, theRatesCardBringsTheBanksDailyRate) {
    web.upstreams.server.answer("/ecb", {.status = 200, .body = std::string(service::test::kEcbDaily), .headers = {}});
    helpers::HelperPreferences preferences = walkedInCards();
    preferences.update("rates", [](helpers::HelperSetting& setting) {
        setting.on = true;
        setting.options["at"] = "00:00";
    });
    ASSERT_TRUE(started("web-rates", preferences));
    const auto verb = typedVerbs(household.home, household.sessionBus, {"debug"});
    ASSERT_TRUE(pollUntil([&] { return web.answered("/v1/rates") >= 1; }, startSeconds)) << web.loopback.service.log();
    EXPECT_EQ(web.upstreams.server.calls("/ecb"), 1);
    std::string said;
    EXPECT_TRUE(saysUntil(verb, {"helper-card"}, "rates: ", 2 * startSeconds, said)) << said << "\n" << household.home.diagnosticsLog();
    // 1.085 dollars to the euro, to two places.
    EXPECT_NE(said.find("1 EUR = 1.0"), std::string::npos) << said;
    QImage card;
    EXPECT_TRUE(restingCard(verb, "web-rates-2-card", card)) << said;
    EXPECT_EQ(web.answered("/v1/households/helpers", "POST"), 1u) << web.loopback.service.log();
    EXPECT_EQ(web.answered("/v1/households", "POST"), 0u) << web.loopback.service.log();
    const auto friends = typedVerbs(household.home, household.sessionBus, {"debug", "friends"});
    const std::string friendsSay = friends({"status"}).second;
    EXPECT_NE(friendsSay.find("This computer holds no friends identity."), std::string::npos) << friendsSay;
    EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
}

// "2027-01-02 20:50Z", as AeroDataBox writes its times.
std::string minuteUtc(double seconds) {
    std::string text = utc(seconds);
    text[10] = ' ';
    return text.substr(0, 16) + "Z";
}

// LH 123 by number on its day as AeroDataBox documents it (the service's recorded leg), off its
// runway five minutes ago.
std::string lh123TookOff(double now) {
    return R"([{
  "greatCircleDistance": {"meter": 1522999.16, "km": 1522.999},
  "departure": {
    "airport": {"icao": "EDDF", "iata": "FRA", "name": "Frankfurt-am-Main", "shortName": "Frankfurt-am-Main",
                "municipalityName": "Frankfurt-am-Main", "countryCode": "DE", "timeZone": "Europe/Berlin"},
    "scheduledTime": {"utc": ")" + minuteUtc(now - 900) + R"("}, "revisedTime": {"utc": ")" + minuteUtc(now - 600) +
           R"("}, "runwayTime": {"utc": ")" + minuteUtc(now - 300) + R"("},
    "terminal": "1", "gate": "A26", "quality": ["Basic", "Live"]},
  "arrival": {
    "airport": {"icao": "KJFK", "iata": "JFK", "name": "New York John F Kennedy", "shortName": "John F Kennedy",
                "municipalityName": "New York", "countryCode": "US", "timeZone": "America/New_York"},
    "scheduledTime": {"utc": ")" + minuteUtc(now + 3 * 3600) + R"("}, "predictedTime": {"utc": ")" + minuteUtc(now + 3 * 3600) +
           R"("},
    "terminal": "1", "quality": ["Basic", "Live"]},
  "lastUpdatedUtc": ")" + minuteUtc(now - 240) + R"(", "number": "LH 123", "callSign": "DLH123", "status": "Departed",
  "codeshareStatus": "IsOperator", "isCargo": false,
  "aircraft": {"reg": "D-AIXA", "modeS": "3C4B21", "model": "Airbus A350-900"},
  "airline": {"name": "Lufthansa", "iata": "LH", "icao": "DLH"}}])";
}

// A USPS parcel out for delivery since ten minutes ago, as Shippo's tracking status documents it.
std::string outForDelivery(double now) {
    return R"({
  "carrier": "usps", "tracking_number": "9205590164917312751089",
  "address_from": {"city": "Las Vegas", "state": "NV", "zip": "89101", "country": "US"},
  "address_to": {"city": "Spotsylvania", "state": "VA", "zip": "22551", "country": "US"},
  "eta": ")" + utc(now + 3 * 3600) + R"(", "original_eta": ")" + utc(now + 3 * 3600) + R"(",
  "servicelevel": {"token": "usps_priority", "name": "Priority Mail"}, "metadata": null,
  "tracking_status": {"object_created": ")" + utc(now - 600) + R"(", "object_id": "a8e56dbb9bd44aba95b3a3f5c2ac3c1d",
    "status": "TRANSIT", "status_details": "Out for delivery.", "status_date": ")" + utc(now - 600) + R"(",
    "substatus": {"code": "out_for_delivery", "text": "Package is out for delivery.", "action_required": false},
    "location": {"city": "Spotsylvania", "state": "VA", "zip": "22551", "country": "US"}},
  "tracking_history": []})";
}

// Driftbox's Statuspage summary in a partial outage since twenty minutes ago.
std::string driftboxOutage(double now) {
    return R"({
  "page": {"id": "kctbh9vrtdwd", "name": "Driftbox", "url": "https://status.driftbox.io", "updated_at": ")" + utc(now - 600) + R"("},
  "components": [
    {"id": "b13yz5g2cw10", "name": "Sync", "status": "group", "group": true},
    {"id": "8l4ygp009s5s", "name": "API", "status": "partial_outage", "group": false},
    {"id": "9l4ygp009s5t", "name": "Web", "status": "operational", "group": false}],
  "incidents": [{"id": "cp306tmzcl0y", "name": "Files are slow to sync", "status": "identified",
                 "impact": "major", "created_at": ")" + utc(now - 1200) + R"(",
                 "started_at": ")" + utc(now - 1200) + R"(", "shortlink": "http://stspg.io/803310a12",
                 "incident_updates": [{"body": "We found the cause.", "status": "identified"}]}],
  "scheduled_maintenances": [],
  "status": {"indicator": "major", "description": "Partial System Outage"}})";
}

// Each travel and status helper on, its source answering what it tells: its card (or the flight's
// peek in the island) comes with what the source said, read through the service.
TEST_F(KobbleWebHelpers, theFlightParcelAndServiceStatusHelpersTellWhatTheirSourcesSay) {
    const double now = core::Date::now().secondsSince1970;
    const std::string today = helpers::LocalDay::of(core::Date::now(), core::Calendar::current()).key();
    struct Case {
        std::string helper;
        std::function<void(helpers::HelperSetting&)> setUp;
        std::string upstream; // the source's path, as the service asks it
        std::string body;
        std::string route;
        std::string verb; // what tells it: "helper-card" or "island"
        std::string says;
        double seconds = 4 * startSeconds;
    };
    const Case cases[] = {
        {"flight",
         [&](helpers::HelperSetting& setting) {
             setting.options["trips"] = helpers::FlightTrip::encode({{.id = core::Uuid::random(), .number = "LH123", .date = today}});
         },
         "/adb/flights/number/LH123/" + today, lh123TookOff(now), "/v1/flights", "island", "alert: LH123 took off"},
        {"parcel",
         [&](helpers::HelperSetting& setting) {
             setting.options["parcels"] = helpers::ParcelEntry::encode(
                 {{.id = core::Uuid::random(), .number = "9205590164917312751089", .carrier = "usps", .who = std::nullopt, .added = today}});
         },
         "/shippo/tracks/usps/9205590164917312751089", outForDelivery(now), "/v1/parcels", "helper-card", "parcel: "},
        // An outage is told once two readings say so, the second three minutes after the first.
        {"status", [](helpers::HelperSetting& setting) { setting.options["services"] = "driftbox"; }, "/status/driftbox",
         driftboxOutage(now), "/v1/status", "helper-card", "status: Driftbox has a partial outage", 8 * startSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helper);
        web.upstreams.server.answer(c.upstream, {.status = 200, .body = c.body, .headers = {}});
        helpers::HelperPreferences preferences = walkedInCards();
        preferences.update(c.helper, [&](helpers::HelperSetting& setting) {
            setting.on = true;
            c.setUp(setting);
        });
        ASSERT_TRUE(started("web-" + c.helper, preferences));
        const auto verb = typedVerbs(household.home, household.sessionBus, {"debug"});
        EXPECT_TRUE(pollUntil([&] { return web.answered(c.route) >= 1; }, startSeconds)) << web.loopback.service.log();
        EXPECT_GE(web.upstreams.server.calls(c.upstream), 1);
        std::string said;
        EXPECT_TRUE(saysUntil(verb, {c.verb}, c.says, c.seconds, said))
            << said << "\n" << web.loopback.service.log() << household.home.diagnosticsLog();
        keepScreen("web-" + c.helper + "-2-told");
        EXPECT_EQ(kobble->terminate(), 0) << kobble->session.output();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::e2e
