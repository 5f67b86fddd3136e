#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/inputs/HelperInputs.hpp"

#include "core/time/Calendar.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;
using signals::TrackedFlight;

const core::Calendar berlin = *core::Calendar::inTimeZone("Europe/Berlin");
// A Friday morning in December.
const core::Date now = *berlin.date(2026, 12, 18, 9, 30);

TEST(RatePairs, ReadTheFirstTwoThreeLetterWordsOfEachLine) {
    const struct {
        const char* text;
        std::vector<HelperInputs::CurrencyPair> pairs;
    } cases[] = {
        {"eur to usd", {{"EUR", "USD"}}},
        {"EUR/USD\nGBP-JPY\r\nchf → sek", {{"EUR", "USD"}, {"GBP", "JPY"}, {"CHF", "SEK"}}},
        {"EUR", {}},
        {"euro dollar", {}},              // words longer than three letters are no codes
        {"usd eur gbp", {{"USD", "EUR"}}}, // a third code is ignored
        {"usd usd", {{"USD", "USD"}}},
        {"1 eur = 1.05 usd\u2028\n\nkrw\u2029jpy", {{"EUR", "USD"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(HelperInputs::ratePairs(c.text), c.pairs) << c.text;
}

TEST(TypedFlights, ReadANumberAndADayPerLine) {
    const struct {
        const char* text;
        std::vector<TrackedFlight> flights;
    } cases[] = {
        {"lh 123 may 5", {{"LH123", "2027-05-05"}}},
        {"LH123, 2026-05-05", {}}, // an ISO day more than two days past does not move on a year
        {"LH123, 2026-12-20", {{"LH123", "2026-12-20"}}},
        {"ba117", {{"BA117", "2026-12-18"}}},
        {"U2 8001 dec 17", {{"U28001", "2026-12-17"}}}, // yesterday stays in this year
        {"4U 33 16 december", {{"4U33", "2026-12-16"}}}, // the day may come before the month
        {"lh 12345", {}},
        {"123", {}},
        {"LH", {}},
        {"99 12", {}}, // no letter in the airline code
        {"LH123 dec 15", {{"LH123", "2027-12-15"}}}, // three days past moves on a year
        {"LH123 2026-xx-01 dec 20", {{"LH123", "2026-12-18"}}}, // a broken ISO day ends the search
        {"LH123 2026-02-30", {{"LH123", "2026-12-18"}}},       // a day the calendar lacks is today
        {"LH123 jan", {{"LH123", "2026-12-18"}}},              // a month without a day is today
        {"LH123\nlh 123\nLH123 dec 19", {{"LH123", "2026-12-18"}, {"LH123", "2026-12-19"}}},
        {"ÄB123", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(HelperInputs::trackedFlights(c.text, now, berlin), c.flights) << c.text;
}

TEST(TypedFlights, ReadMonthNamesInTheUsersLanguageToo) {
    EXPECT_EQ(HelperInputs::trackedFlights("AF 1234 3 janv.", now, berlin, "fr"),
              (std::vector<TrackedFlight>{{"AF1234", "2027-01-03"}}));
    EXPECT_EQ(HelperInputs::trackedFlights("AF 1234 3 mai", now, berlin, "fr"),
              (std::vector<TrackedFlight>{{"AF1234", "2027-05-03"}}));
    // Both "mar" (English) and "mar" of "mars" name March: the earlier month wins, and "jui"
    // names juin before juillet.
    EXPECT_EQ(HelperInputs::trackedFlights("AF 1 juil 9", now, berlin, "fr"),
              (std::vector<TrackedFlight>{{"AF1", "2027-06-09"}}));
}

TEST(FlightsToPoll, PutSavedTripsFirstAndEachFlightOnce) {
    const std::vector<FlightTrip> trips{
        {core::Uuid::random(), "LH123", "2026-12-20", "Mum"},
        {core::Uuid::random(), "BA117", "2026-11-01", std::nullopt}, // saved trips keep their day
    };
    const auto flights = HelperInputs::trackedFlights(FlightTrip::encode(trips), "ba 9\nlh 123 dec 20", now, berlin);
    EXPECT_EQ(flights, (std::vector<TrackedFlight>{
                           {"LH123", "2026-12-20"}, {"BA117", "2026-11-01"}, {"BA9", "2026-12-18"}}));
    EXPECT_EQ(HelperInputs::trackedFlights("not json", "ba 9", now, berlin),
              (std::vector<TrackedFlight>{{"BA9", "2026-12-18"}}));
}

TEST(FlightTrip, ReadsWholeListsOnlyAndWritesThemBack) {
    const std::vector<FlightTrip> trips{{core::Uuid::random(), "LH123", "2026-12-20", "Mum"},
                                        {core::Uuid::random(), "BA9", "2026-12-21", std::nullopt}};
    const std::string text = FlightTrip::encode(trips);
    EXPECT_EQ(FlightTrip::decode(text), trips);
    EXPECT_EQ(text.find("\"who\":null"), std::string::npos);
    EXPECT_EQ(FlightTrip::encode({}), "[]");
    for (const char* broken : {"", "{}", "[1]", R"([{"id":"x","number":"LH1","date":"2026-12-20"}])",
                               R"([{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F10","number":"LH1"}])"})
        EXPECT_TRUE(FlightTrip::decode(broken).empty()) << broken;
    const auto withNull = FlightTrip::decode(
        R"([{"id":"0D1E4A39-5C3B-4DB1-9B3E-5E2A6C3A1F10","number":"LH1","date":"2026-12-20","who":null}])");
    ASSERT_EQ(withNull.size(), 1u);
    EXPECT_FALSE(withNull[0].who.has_value());
}

TEST(FlightTrip, NormalizesTheFirstFlightATextNames) {
    EXPECT_EQ(FlightTrip::normalize(" lh 0123 ", now, berlin), "LH0123");
    EXPECT_EQ(FlightTrip::normalize("no flight\nba 9", now, berlin), "BA9");
    EXPECT_EQ(FlightTrip::normalize("LH123 2026-01-02", now, berlin), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
