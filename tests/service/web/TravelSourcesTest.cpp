#include "service/web/travel/TravelSources.hpp"

#include "core/codec/Json.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/web/ParcelAnswer.hpp"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::web;
using kobble::signals::FlightStatus;
using kobble::signals::ParcelStage;
using kobble::signals::ParcelStatus;

constexpr std::string_view kKey = "k3y-0f-the-0perator";

KeyedUpstream keyed(std::string base) {
    return {.key = std::string(kKey), .base = std::move(base)};
}

WebQuery flightQuery(std::string number, std::string date) {
    return {"flights", {{"number", std::move(number)}, {"date", std::move(date)}}};
}

WebQuery parcelQuery(std::string number, std::string carrier) {
    WebQuery query{"parcels", {{"number", std::move(number)}}};
    if (!carrier.empty()) query.params["carrier"] = std::move(carrier);
    return query;
}

// Flight status by number as AeroDataBox documents it: every leg of the number that day.
constexpr std::string_view kFlightLegs = R"([{
  "greatCircleDistance": {"meter": 1522999.16, "km": 1522.999},
  "departure": {
    "airport": {"icao": "EFHK", "iata": "HEL", "name": "Helsinki Vantaa", "shortName": "Vantaa",
                "municipalityName": "Helsinki", "location": {"lat": 60.3172, "lon": 24.9633},
                "countryCode": "FI", "timeZone": "Europe/Helsinki"},
    "scheduledTime": {"utc": "2027-01-10 05:00Z", "local": "2027-01-10 07:00+02:00"},
    "revisedTime": {"utc": "2027-01-10 05:20Z", "local": "2027-01-10 07:20+02:00"},
    "runwayTime": {"utc": "2027-01-10 05:31Z", "local": "2027-01-10 07:31+02:00"},
    "terminal": "2", "checkInDesk": "355-359", "gate": "26", "quality": ["Basic", "Live"]},
  "arrival": {
    "airport": {"icao": "EHAM", "iata": "AMS", "name": "Amsterdam Schiphol", "shortName": "Schiphol",
                "municipalityName": "Amsterdam", "countryCode": "NL", "timeZone": "Europe/Amsterdam"},
    "scheduledTime": {"utc": "2027-01-10 07:45Z", "local": "2027-01-10 08:45+01:00"},
    "predictedTime": {"utc": "2027-01-10 07:58Z", "local": "2027-01-10 08:58+01:00"},
    "terminal": "1", "baggageBelt": "7", "quality": ["Basic", "Live"]},
  "lastUpdatedUtc": "2027-01-10 06:02Z", "number": "AY 1301", "callSign": "FIN1301", "status": "EnRoute",
  "codeshareStatus": "IsOperator", "isCargo": false,
  "aircraft": {"reg": "OH-LZH", "modeS": "461F2B", "model": "Airbus A321"},
  "airline": {"name": "Finnair", "iata": "AY", "icao": "FIN"}}])";

// Tracking status as Shippo documents it.
constexpr std::string_view kOutForDelivery = R"({
  "carrier": "usps", "tracking_number": "9205590164917312751089",
  "address_from": {"city": "Las Vegas", "state": "NV", "zip": "89101", "country": "US"},
  "address_to": {"city": "Spotsylvania", "state": "VA", "zip": "22551", "country": "US"},
  "eta": "2027-01-04T20:00:00Z", "original_eta": "2027-01-05T00:00:00Z",
  "servicelevel": {"token": "usps_priority", "name": "Priority Mail"}, "metadata": null,
  "tracking_status": {"object_created": "2027-01-04T08:01:12.003Z", "object_id": "a8e56dbb9bd44aba95b3a3f5c2ac3c1d",
    "status": "TRANSIT", "status_details": "Out for delivery.", "status_date": "2027-01-04T08:00:00Z",
    "substatus": {"code": "out_for_delivery", "text": "Package is out for delivery.", "action_required": false},
    "location": {"city": "Spotsylvania", "state": "VA", "zip": "22551", "country": "US"}},
  "tracking_history": []})";
constexpr std::string_view kDelivered = R"({"carrier": "ups", "tracking_number": "1Z999AA10123456784",
  "eta": null, "tracking_status": {"status": "DELIVERED", "status_details": "Delivered at the front door.",
  "status_date": "2027-01-03T16:45:00Z", "substatus": null}, "tracking_history": []})";
constexpr std::string_view kLabelOnly = R"({"carrier": "fedex", "tracking_number": "449044304137821",
  "tracking_status": {"status": "PRE_TRANSIT", "status_date": "2027-01-02T10:00:00Z",
  "substatus": {"code": "information_received", "text": "Information about the package received."}}})";
constexpr std::string_view kReturned = R"({"carrier": "canada_post", "tracking_number": "1234567890123456",
  "tracking_status": {"status": "RETURNED", "status_date": "2027-01-01T09:00:00Z",
  "substatus": {"code": "return_to_sender"}}})";
constexpr std::string_view kUnknown = R"({"carrier": "dhl_express", "tracking_number": "0000000000",
  "tracking_status": {"status": "UNKNOWN", "status_details": "The carrier has not received the package yet.",
  "status_date": null}, "eta": null})";
constexpr std::string_view kNeverHeardOf = R"({"carrier": "usps", "tracking_number": "9400100000000000000000",
  "tracking_status": null, "tracking_history": []})";

TEST(AeroDataBoxFlights, AsksByNumberAndDayWithTheKeyInItsHeaderAlone) {
    const auto source = aeroDataBoxFlights(keyed("http://127.0.0.1:7001"));
    EXPECT_EQ(source->route(), "flights");
    const auto requests = source->requests(flightQuery("ay 1301", "2027-01-10"));
    ASSERT_TRUE(requests.has_value());
    ASSERT_EQ(requests->size(), 1u);
    const UpstreamRequest& request = requests->front();
    EXPECT_EQ(
        request.url,
        "http://127.0.0.1:7001/flights/number/AY1301/2027-01-10?withAircraftImage=false&withLocation=false");
    const std::vector<std::pair<std::string, std::string>> headers = {{"X-RapidAPI-Key", std::string(kKey)},
                                                                      {"X-RapidAPI-Host", "127.0.0.1"}};
    EXPECT_EQ(request.headers, headers);

    const std::pair<std::string, std::string> bad[] = {
        {"AY/../1301", "2027-01-10"}, {"A", "2027-01-10"}, {"AY1301", "2027-02-30"}, {"AY1301", "tomorrow"}};
    for (const auto& [number, date] : bad) {
        const auto refused = source->requests(flightQuery(number, date));
        ASSERT_FALSE(refused.has_value()) << number << " " << date;
        EXPECT_EQ(refused.error().fault, SourceFault::badQuery);
    }
}

TEST(AeroDataBoxFlights, AnswersTheFlightTheClientReads) {
    const auto source = aeroDataBoxFlights(keyed("http://127.0.0.1:7001"));
    const std::vector<std::string> bodies = {std::string(kFlightLegs)};
    const auto answer = source->read(flightQuery("AY1301", "2027-01-10"), bodies);
    ASSERT_TRUE(answer.has_value()) << answer.error().detail;
    EXPECT_EQ(answer->freshness, std::chrono::seconds(120));
    const auto flight = kobble::core::decodeText<FlightStatus>(answer->body);
    ASSERT_TRUE(flight.has_value()) << answer->body;
    const FlightStatus expected{
        .status = "enroute",
        .number = "AY1301",
        .airline = "Finnair",
        .aircraft = "Airbus A321",
        .date = "2027-01-10",
        .departure = {.iata = "HEL",
                      .city = "Helsinki",
                      .scheduled = 1799557200,
                      .revised = 1799558400,
                      .actual = 1799559060,
                      .terminal = "2",
                      .gate = "26",
                      .offset = 120},
        .arrival = {.iata = "AMS",
                    .city = "Amsterdam",
                    .scheduled = 1799567100,
                    .revised = 1799567880,
                    .terminal = "1",
                    .offset = 60},
    };
    EXPECT_EQ(*flight, expected) << answer->body;
}

TEST(AeroDataBoxFlights, SaysWhatItCouldNotAnswer) {
    const struct {
        const char* body;
        SourceFault fault;
    } cases[] = {
        {"", SourceFault::notAvailable}, // no content: no such flight that day
        {"[]", SourceFault::notAvailable},
        {R"({"message": "You are not subscribed to this API."})", SourceFault::upstreamBroke},
        {R"([{"departure": {}, "arrival": {"scheduledTime": {"utc": 7}}}])", SourceFault::upstreamBroke},
        {"[{\"departure\": {", SourceFault::upstreamBroke},
    };
    const auto source = aeroDataBoxFlights(keyed("http://127.0.0.1:7001"));
    for (const auto& c : cases) {
        const std::vector<std::string> bodies = {c.body};
        const auto answer = source->read(flightQuery("AY1301", "2027-01-10"), bodies);
        ASSERT_FALSE(answer.has_value()) << c.body;
        EXPECT_EQ(answer.error().fault, c.fault) << c.body;
    }
}

TEST(ShippoParcels, AsksByCarrierAndNumberWithTheKeyInItsHeaderAlone) {
    const auto source = shippoParcels(keyed("http://127.0.0.1:7002"));
    EXPECT_EQ(source->route(), "parcels");
    const std::pair<const char*, const char*> asked[] = {
        {"usps", "http://127.0.0.1:7002/tracks/usps/9205590164917312751089"},
        {"dhl", "http://127.0.0.1:7002/tracks/dhl_express/9205590164917312751089"},
        {"canada-post", "http://127.0.0.1:7002/tracks/canada_post/9205590164917312751089"},
    };
    for (const auto& [carrier, url] : asked) {
        const auto requests = source->requests(parcelQuery("9205590164917312751089", carrier));
        ASSERT_TRUE(requests.has_value()) << carrier;
        ASSERT_EQ(requests->size(), 1u);
        EXPECT_EQ(requests->front().url, url);
        const std::vector<std::pair<std::string, std::string>> headers = {
            {"Authorization", "ShippoToken " + std::string(kKey)}};
        EXPECT_EQ(requests->front().headers, headers);
    }
    const std::pair<const char*, const char*> bad[] = {{"92055901/../../v1", "usps"},
                                                       {"12", "usps"},
                                                       {"9205590164917312751089", "../usps"},
                                                       {"9205590164917312751089", "USPS"}};
    for (const auto& [number, carrier] : bad) {
        const auto refused = source->requests(parcelQuery(number, carrier));
        ASSERT_FALSE(refused.has_value()) << number << " " << carrier;
        EXPECT_EQ(refused.error().fault, SourceFault::badQuery);
    }
    // Shippo tracks only by carrier: a parcel without one cannot be asked about.
    const auto noCarrier = source->requests(parcelQuery("9205590164917312751089", ""));
    ASSERT_FALSE(noCarrier.has_value());
    EXPECT_EQ(noCarrier.error().fault, SourceFault::notAvailable);
}

TEST(ShippoParcels, AnswersTheStatusTheClientReads) {
    const struct {
        const char* name;
        std::string_view body;
        ParcelStatus expected;
    } cases[] = {
        {"out for delivery", kOutForDelivery,
         ParcelStatus::at(ParcelStage::outForDelivery, "PARCEL1", "usps", 1799049600, 1799092800)},
        {"delivered", kDelivered, ParcelStatus::at(ParcelStage::delivered, "PARCEL1", "usps", 1798994700)},
        {"label made", kLabelOnly, ParcelStatus::at(ParcelStage::info, "PARCEL1", "usps", 1798884000)},
        {"returned", kReturned, ParcelStatus::at(ParcelStage::exception, "PARCEL1", "usps", 1798794000)},
        {"unknown to the carrier", kUnknown, ParcelStatus::at(ParcelStage::notFound, "PARCEL1", "usps")},
        {"never heard of", kNeverHeardOf, ParcelStatus::at(ParcelStage::notFound, "PARCEL1", "usps")},
    };
    const auto source = shippoParcels(keyed("http://127.0.0.1:7002"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> bodies = {std::string(c.body)};
        const auto answer = source->read(parcelQuery("PARCEL1", "usps"), bodies);
        ASSERT_TRUE(answer.has_value()) << answer.error().detail;
        const auto read = kobble::signals::ParcelAnswer::of(200, answer->body, nullptr);
        const auto* status = std::get_if<ParcelStatus>(&read.value);
        ASSERT_NE(status, nullptr) << answer->body;
        EXPECT_EQ(*status, c.expected) << answer->body;
    }
}

TEST(ShippoParcels, SaysBrokenForWhatIsNotATrackingStatus) {
    const auto source = shippoParcels(keyed("http://127.0.0.1:7002"));
    const char* broken[] = {"", "<html>Bad gateway</html>", R"({"tracking_status": {"status": 3}})",
                            R"({"tracking_status": "TRANSIT"})"};
    for (const char* body : broken) {
        const std::vector<std::string> bodies = {body};
        const auto answer = source->read(parcelQuery("PARCEL1", "usps"), bodies);
        ASSERT_FALSE(answer.has_value()) << body;
        EXPECT_EQ(answer.error().fault, SourceFault::upstreamBroke) << body;
    }
}

TEST(TravelSources, WithoutAKeyNothingIsAskedAndNoWordOfAKeyIsSaid) {
    const auto json = [](std::string_view text) { return kobble::core::parseJson(text).value(); };
    const auto flights = flightsSources({.section = json(R"({"key": ""})"), .folder = {}});
    const auto parcels = parcelsSources({.section = json(R"({"base": "http://127.0.0.1:7002/"})"), .folder = {}});
    ASSERT_TRUE(flights.has_value()) << flights.error();
    ASSERT_TRUE(parcels.has_value()) << parcels.error();
    const WebQuery queries[] = {flightQuery("AY1301", "2027-01-10"),
                                parcelQuery("9205590164917312751089", "usps")};
    for (const auto& [sources, query] : {std::pair(&*flights, queries[0]), std::pair(&*parcels, queries[1])}) {
        ASSERT_EQ(sources->size(), 1u);
        const auto requests = sources->front()->requests(query);
        ASSERT_FALSE(requests.has_value()) << sources->front()->route();
        EXPECT_EQ(requests.error().fault, SourceFault::notAvailable);
    }
    const auto upstream = KeyedUpstream::read(json(R"({"base": "http://127.0.0.1:7002/"})"), "parcels", "https://x");
    ASSERT_TRUE(upstream.has_value());
    EXPECT_EQ(upstream->base, "http://127.0.0.1:7002");
    EXPECT_EQ(KeyedUpstream::read(kobble::core::Json(), "flights", "https://aerodatabox.p.rapidapi.com"),
              (KeyedUpstream{.key = std::nullopt, .base = "https://aerodatabox.p.rapidapi.com"}));

    // The config's own complaints name the member, never its value.
    const std::string withKey = std::string(R"({"key": ")") + std::string(kKey) + R"(", "base": "ftp://x"})";
    const auto refused = parcelsSources({.section = json(withKey), .folder = {}});
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().find("parcels"), std::string::npos);
    EXPECT_EQ(refused.error().find(kKey), std::string::npos) << refused.error();

    // Nor do the sources' problems, which go to the log.
    const std::vector<std::string> garbage = {"{"};
    const std::pair<std::unique_ptr<WebSource>, WebQuery> keyedSources[] = {
        {aeroDataBoxFlights(keyed("http://127.0.0.1:7001")), queries[0]},
        {shippoParcels(keyed("http://127.0.0.1:7002")), queries[1]}};
    for (const auto& [source, query] : keyedSources) {
        const auto answer = source->read(query, garbage);
        ASSERT_FALSE(answer.has_value());
        EXPECT_EQ(answer.error().detail.find(kKey), std::string::npos) << answer.error().detail;
    }
}

} // namespace KOBBLE_TEST_UNIT
