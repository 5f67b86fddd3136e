/*
 * Checks the JSON form of the signal records in both directions through core::encodeText and
 * core::decodeText. Filled records are written, read back and compared; small ones are compared
 * with their exact text; and hand-written JSON shows which values a read demands, which it
 * forgives and which path it reports on failure. Reads of required values are strict, while a
 * service report's state and absent name are lenient, so that one odd report leaves the rest of
 * the feed readable. The tests share only two constant teams and the two templates,
 * expectRoundTrip and reading.
 */
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/ExchangeRates.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/calendar/ReminderItem.hpp"
#include "signals/calendar/TrackedFlight.hpp"
#include "signals/device/AccessoryInfo.hpp"
#include "signals/device/Anniversary.hpp"
#include "signals/device/ControllerInfo.hpp"
#include "signals/device/DownloadsSize.hpp"
#include "signals/device/PowerState.hpp"
#include "signals/device/RoughLocation.hpp"
#include "signals/device/VolumeInfo.hpp"
#include "signals/device/WeatherSummary.hpp"
#include "signals/web/Headline.hpp"
#include "signals/web/ParcelStatus.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/web/ServiceStatusFeed.hpp"
#include "signals/web/TrackedParcel.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

// Writes a value, reads the text back as the same type and compares. The ASSERT lines guard the
// dereferences after them, and they need a function returning void. A failed one leaves only this
// helper, so the calling test goes on with its next record. A field that T's equality ignores
// could be lost here unnoticed, so new fields must take part in operator==.
template <class T>
void expectRoundTrip(const T& value) {
    const auto text = core::encodeText(value);
    ASSERT_TRUE(text.has_value());
    const auto back = core::decodeText<T>(*text);
    // The streamed message is evaluated only when the check fails, so error() is not called on a
    // successful read.
    ASSERT_TRUE(back.has_value()) << *text << ": " << back.error().describe();
    EXPECT_EQ(*back, value) << *text;
}

// Shared by both games below. The short name is written under the key "short", as the read cases
// further down show.
const ScoreTeam home{.id = "t1", .name = "Harbour City", .shortName = "Harbour", .tla = "HAR"};
const ScoreTeam away{.id = "t2", .name = "Hill Rovers", .shortName = "Rovers", .tla = "HIL"};

TEST(SignalRecordsJson, FullRecordsReadBackEqual) {
    PowerState power{.hasBattery = true, .onBattery = true, .level = 41, .minutesLeft = 95};
    power.adapterVolts = 20.0;
    // A negative value, so the sign has to survive as well.
    power.batteryWatts = -12.5;
    power.chargeNote = PowerState::ChargeNote::warm;
    // Set to false on purpose: a default PowerState writes no such key, so an explicit false has
    // to be kept apart from an absent value.
    power.fullyCharged = false;
    power.healthPercent = 88;
    expectRoundTrip(power);
    expectRoundTrip(VolumeInfo{.name = "Backup", .url = "file:///media/me/Backup", .isRemovable = true});
    expectRoundTrip(RoughLocation{.latitude = 52.5167, .longitude = 13.3833});
    expectRoundTrip(WeatherSummary{.rainChanceNext3h = 0.4,
                                   .temperatureC = -3.5,
                                   .condition = "Snow",
                                   .fetchedAt = core::Date{1.7e9},
                                   .attributionURL = "https://example.org/w"});
    expectRoundTrip(AccessoryInfo{.id = "SN1", .name = "Mouse", .level = 12});
    expectRoundTrip(ControllerInfo{.id = "Pad 1", .name = "Pad", .battery = 70, .charging = true});
    // Both sizes are above 2,147,483,647, the largest signed 32-bit value, so they need a wider
    // integer all the way through. The time 1700000000.25 needs twelve significant digits in the
    // text; the quarter is exact in binary, so the comparison does not depend on rounding.
    expectRoundTrip(DownloadsSize{.bytes = 5'000'000'000,
                                  .files = 3,
                                  .largestName = "disk.iso",
                                  .largestBytes = 4'000'000'000,
                                  .measuredAt = core::Date{1.7e9 + 0.25}});
    // The 29th of February has to be accepted without a year to check it against.
    expectRoundTrip(Anniversary{.name = "Sam", .month = 2, .day = 29});
    expectRoundTrip(CalendarEvent{.id = "x@1700000000",
                                  .title = "Stand-up",
                                  .start = core::Date{1.7e9},
                                  .end = core::Date{1.7e9 + 900},
                                  .notAnswered = true,
                                  .calendarID = "work",
                                  .calendarTitle = "Work",
                                  .location = "Room 2",
                                  .videoURL = "https://meet.example.org/abc"});
    expectRoundTrip(ReminderItem{
        .id = "r", .title = "Pay rent", .due = core::Date{1.7e9}, .listID = "l", .listTitle = "Home"});
    // The currency codes are map keys, not fixed fields, and the previous rates may hold fewer
    // currencies than the current ones.
    expectRoundTrip(ExchangeRates{.base = "EUR",
                                  .rates = {{"USD", 1.08}, {"JPY", 161.2}},
                                  .previous = ExchangeRates::Rates{{"USD", 1.07}},
                                  .updated = core::Date{1.7e9}});
    expectRoundTrip(TrackedFlight{.number = "LH400", .date = "2025-06-01"});
    // The two ends fill different fields, one a scheduled time and the other a revised time with a
    // fraction, so each end must keep its own gaps. The offsets cover both signs.
    expectRoundTrip(FlightStatus{
        .status = "boarding",
        .number = "LH400",
        .airline = "Lufthansa",
        .date = "2025-06-01",
        .departure = {.iata = "FRA", .city = "Frankfurt", .scheduled = 1000, .gate = "B20", .offset = 120},
        .arrival = {.iata = "JFK", .city = "New York", .revised = 4000.5, .offset = -240}});
    // The first report fills its optional fields and the second leaves most of them out, so a
    // value that leaked from one list element into the next would show up as a difference.
    expectRoundTrip(ServiceStatusFeed{
        .updated = core::Date{1.7e9},
        .services = {{.id = "mail",
                      .name = "Mail",
                      .state = ServiceState::partial,
                      .since = core::Date{1.6e9},
                      .affected = std::vector<std::string>{"sending"}},
                     {.id = "web", .name = "Web", .page = "https://status.example.org/web"}}});
    expectRoundTrip(ScoreGame{.id = "g1",
                              .league = "L1",
                              .sport = "hockey",
                              .start = 1.7e9 + 0.5,
                              .status = ScoreGame::Status::live,
                              .minute = 47,
                              .period = "2",
                              .home = home,
                              .away = away,
                              .score = {2, 1},
                              .pens = ScoreGame::Score{4, 3},
                              .events = std::vector<ScoreEvent>{{.type = "goal",
                                                                 .side = "home",
                                                                 .player = "Ada",
                                                                 .minute = 45,
                                                                 .extra = 2,
                                                                 .detail = "penalty"}},
                              .fetchedAt = 1.7e9});
    // The counterpart to the full game: no minute, period, penalties or events. The events must
    // come back absent and not as an empty list, because ScoreGame's equality tells the two apart.
    expectRoundTrip(ScoreGame{.id = "g2", .league = "L1", .home = home, .away = away});
    expectRoundTrip(Headline{.id = "h",
                             .title = "News",
                             .link = "https://example.org/n",
                             .source = "Example",
                             .published = core::Date{1.7e9}});
    expectRoundTrip(TrackedParcel{.number = "123", .carrier = "dhl"});
    // The stale flag stays at its default because it is never written; a parcel marked stale would
    // come back fresh and fail the comparison.
    expectRoundTrip(
        ParcelStatus{.status = "transit", .number = "123", .carrier = "dhl", .updated = 1.7e9, .eta = 1.8e9});
}

// Absent optional values leave their keys out, so the written form stays the smallest one.
TEST(SignalRecordsJson, AbsentValuesAreLeftOut) {
    // The text is compared character by character, so key order and spacing count: keys come in
    // alphabetical order with no spaces. Plain fields are written even at their defaults, here
    // level 100 and four times false.
    EXPECT_EQ(core::encodeText(PowerState{}).value(),
              R"({"charging":false,"hasBattery":false,"level":100,"lowPowerMode":false,"onBattery":false})");
    // The parcel is stale, yet its text has no such key: the flag belongs to the copy in memory
    // only.
    EXPECT_EQ(core::encodeText(ParcelStatus{.status = "delivered", .number = "9", .stale = true}).value(),
              R"({"number":"9","status":"delivered"})");
    EXPECT_EQ(core::encodeText(TrackedParcel{.number = "9"}).value(), R"({"number":"9"})");
}

// A read that fails names the key it failed at; a read that succeeds gives no path.
struct ReadCase {
    std::string name;
    // Holds the read as a call, so that cases for different record types fit in one table and run
    // only in the loop.
    std::function<std::optional<std::string>()> failingPath;
    // No value means the read must succeed. An empty string is different: the read must fail at
    // the top level, where there is no key to name.
    std::optional<std::string> expected;
};

// Wraps a read of T into a call that returns the failing path, or nothing on success. The lambda
// keeps only a view of the text, so the characters must outlive the returned function. String
// literals do; a temporary std::string passed here would leave the view dangling.
template <class T>
std::function<std::optional<std::string>()> reading(std::string_view text) {
    return [text]() -> std::optional<std::string> {
        const auto read = core::decodeText<T>(text);
        if (read) return std::nullopt;
        return read.error().path;
    };
}

// Paths join nested keys with dots and give list positions from zero in brackets, so the second
// event's absent player is "events[1].player". Map entries appear by their key, as in "rates.USD".
// An absent value and one of the wrong type give the same path.
TEST(SignalRecordsJson, AMissingOrWrongRequiredValueFailsTheWholeRecord) {
    // Null is accepted for an optional value such as cycleCount but fails a required one such as
    // due, and unknown keys like "future" are ignored. Numbers are not converted: 1.5 is no level,
    // and neither is "12". A game's status is a fixed set, so "abandoned" fails, while a parcel's
    // status is kept as text, so "lost" reads well. When a service has a wrong id and no name, the
    // id is the one reported. The list given to CalendarEvent fails at the top level, hence the
    // empty path.
    const ReadCase cases[] = {
        {"power with only its five required keys",
         reading<PowerState>(
             R"({"hasBattery":false,"onBattery":false,"level":100,"charging":false,"lowPowerMode":false,"cycleCount":null,"future":1})"),
         std::nullopt},
        {"power without a level",
         reading<PowerState>(
             R"({"hasBattery":false,"onBattery":false,"charging":false,"lowPowerMode":false})"),
         "level"},
        {"a charge note in capitals",
         reading<PowerState>(
             R"({"hasBattery":true,"onBattery":false,"level":1,"charging":true,"lowPowerMode":false,"chargeNote":"Slow"})"),
         "chargeNote"},
        {"a level with a fraction",
         reading<PowerState>(
             R"({"hasBattery":true,"onBattery":false,"level":1.5,"charging":true,"lowPowerMode":false})"),
         "level"},
        {"an accessory level as text", reading<AccessoryInfo>(R"({"id":"a","name":"b","level":"12"})"),
         "level"},
        {"downloads without the largest name",
         reading<DownloadsSize>(R"({"bytes":1,"files":1,"largestBytes":1,"measuredAt":5})"), std::nullopt},
        {"downloads without the largest size",
         reading<DownloadsSize>(R"({"bytes":1,"files":1,"largestName":"a","measuredAt":5})"), "largestBytes"},
        {"weather without attribution",
         reading<WeatherSummary>(
             R"({"rainChanceNext3h":0,"temperatureC":1,"highC":2,"lowC":0,"condition":"Fog","fetchedAt":1})"),
         std::nullopt},
        {"weather without a condition",
         reading<WeatherSummary>(
             R"({"rainChanceNext3h":0,"temperatureC":1,"highC":2,"lowC":0,"fetchedAt":1})"),
         "condition"},
        {"a reminder with a null due time",
         reading<ReminderItem>(R"({"id":"r","title":"t","due":null,"listID":"l","listTitle":"L"})"), "due"},
        {"rates that are not numbers",
         reading<ExchangeRates>(R"({"base":"EUR","rates":{"USD":"1.1"},"updated":1})"), "rates.USD"},
        {"a flight whose departure has no city",
         reading<FlightStatus>(
             R"({"status":"s","number":"n","date":"d","departure":{"iata":"FRA"},"arrival":{"iata":"JFK","city":"NY"}})"),
         "departure.city"},
        {"a flight without an airline",
         reading<FlightStatus>(
             R"({"status":"s","number":"n","date":"d","departure":{"iata":"FRA","city":"F"},"arrival":{"iata":"JFK","city":"NY"}})"),
         std::nullopt},
        {"a game with an unknown status",
         reading<ScoreGame>(
             R"({"id":"g","league":"L","start":1,"status":"abandoned","home":{"id":"a","name":"A","short":"A","tla":"AAA"},"away":{"id":"b","name":"B","short":"B","tla":"BBB"},"score":{"home":0,"away":0}})"),
         "status"},
        {"a game whose second event has no player",
         reading<ScoreGame>(
             R"({"id":"g","league":"L","start":1,"status":"live","home":{"id":"a","name":"A","short":"A","tla":"AAA"},"away":{"id":"b","name":"B","short":"B","tla":"BBB"},"score":{"home":1,"away":0},"events":[{"type":"goal","side":"home","player":"P","minute":3},{"type":"red","side":"away","minute":9}]})"),
         "events[1].player"},
        {"a team without its short name", reading<ScoreTeam>(R"({"id":"a","name":"A","tla":"AAA"})"),
         "short"},
        {"a service without an id", reading<ServiceStatusFeed>(R"({"updated":1,"services":[{"name":"Mail"}]})"),
         "services[0].id"},
        {"a service whose id is a number, with no name",
         reading<ServiceStatusFeed>(R"({"updated":1,"services":[{"id":7}]})"), "services[0].id"},
        {"a service whose name is a number",
         reading<ServiceStatusFeed>(R"({"updated":1,"services":[{"id":"m","name":7}]})"), "services[0].name"},
        {"a status feed dated by text",
         reading<ServiceStatusFeed>(R"({"updated":"2026-01-01T00:00:00Z","services":[]})"), "updated"},
        {"a headline without a title", reading<Headline>(R"({"id":"h","link":"https://e.org","source":"E"})"),
         "title"},
        {"a parcel without a number", reading<ParcelStatus>(R"({"status":"transit"})"), "number"},
        {"a parcel whose stage we do not know", reading<ParcelStatus>(R"({"status":"lost","number":"1"})"),
         std::nullopt},
        {"a tracked flight without a date", reading<TrackedFlight>(R"({"number":"LH400"})"), "date"},
        {"a calendar event as a list", reading<CalendarEvent>(R"([])"), ""},
    };
    // The reads happen here. EXPECT keeps the loop going after a mismatch, so one run lists every
    // failing case by name.
    for (const auto& c : cases)
        EXPECT_EQ(c.failingPath(), c.expected) << c.name;
}

// The service may add states and leave names out: one such report must not cost the whole feed.
TEST(SignalRecordsJson, AServiceReportReadsAnUnknownStateAsUnknownAndANamelessOneByItsId) {
    struct Case {
        std::string name;
        // One complete JSON object, which the loop pastes into a feed as it stands.
        std::string report;
        ServiceReport expected;
    };
    // An absent or null name is replaced by the id, but an empty one is a given value and stays
    // empty. Any state outside the known set becomes unknown, even a number such as 3. The name is
    // not that lenient: the read cases above show that a number there fails the feed. The page is
    // plain text and is not checked for being an address.
    const Case cases[] = {
        {"a known state", R"({"id":"m","name":"Mail","state":"partial"})",
         {.id = "m", .name = "Mail", .state = ServiceState::partial}},
        {"a state we do not know", R"({"id":"m","name":"Mail","state":"down"})",
         {.id = "m", .name = "Mail", .state = ServiceState::unknown}},
        {"a state in capitals", R"({"id":"m","name":"Mail","state":"OK"})",
         {.id = "m", .name = "Mail", .state = ServiceState::unknown}},
        {"a state that is no text", R"({"id":"m","name":"Mail","state":3})",
         {.id = "m", .name = "Mail", .state = ServiceState::unknown}},
        {"only an id", R"({"id":"m"})", {.id = "m", .name = "m", .state = ServiceState::unknown}},
        {"a null name and state", R"({"id":"m","name":null,"state":null,"since":5})",
         {.id = "m", .name = "m", .since = core::Date{5}}},
        {"an empty name stays empty", R"({"id":"m","name":"","state":"ok"})",
         {.id = "m", .name = "", .state = ServiceState::ok}},
        {"a page that is no address stays as text", R"({"id":"m","name":"Mail","page":"see our blog","state":"ok"})",
         {.id = "m", .name = "Mail", .page = "see our blog", .state = ServiceState::ok}},
    };
    for (const auto& c : cases) {
        // The report under test comes second, after an ordinary one, so the comparison also proves
        // that its neighbour is kept and that the order of the list holds.
        const auto feed = core::decodeText<ServiceStatusFeed>(
            R"({"updated":1.5,"services":[{"id":"web","name":"Web","state":"major"},)" + c.report + "]}");
        // ASSERT is needed because the next lines dereference the feed. Unlike in expectRoundTrip,
        // a failure here leaves the test itself, so the remaining cases do not run.
        ASSERT_TRUE(feed.has_value()) << c.name << ": " << feed.error().path;
        EXPECT_EQ(feed->updated, core::Date{1.5}) << c.name;
        EXPECT_EQ(feed->services,
                  (std::vector<ServiceReport>{{.id = "web", .name = "Web", .state = ServiceState::major}, c.expected}))
            << c.name;
    }
}

TEST(SignalRecordsJson, AParcelReadBackIsFresh) {
    // The text claims to be stale, but the key is ignored like an unknown one. A parcel that was
    // just read therefore starts fresh, whatever the sender wrote.
    const auto read = core::decodeText<ParcelStatus>(R"({"status":"transit","number":"1","stale":true})");
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->stale);
    // An absent carrier stays without a value and does not become an empty string.
    EXPECT_EQ(read->carrier, std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
