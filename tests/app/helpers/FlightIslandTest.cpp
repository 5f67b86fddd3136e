/*
 * Checks when a flight is shown as an island and what its texts say. The flight helper builds a
 * two-hour flight and the tests pass the current time by hand, so the expected values follow from
 * that time and the flight's status.
 */
#include "app/helpers/FlightIsland.hpp"
#include "helpers/options/Format.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

signals::FlightStatus flight(std::string status, std::string from = "LHR", std::string to = "JFK") {
    signals::FlightStatus f;
    f.status = std::move(status);
    f.number = "BA117";
    // Departure at 0 and arrival at 7200 seconds keep the sums simple: at 1800 the progress is
    // 1800 / 7200 = 0.25, and 5400 seconds, or 1.5 hours, remain.
    f.departure = {.iata = std::move(from), .scheduled = 0};
    f.arrival = {.iata = std::move(to), .scheduled = 7200};
    return f;
}

TEST(FlightIsland, AFlightInTheAirShowsItsRouteTimeLeftAndProgress) {
    const auto island = flightIsland({flight("enroute")}, core::Date::fromSeconds(1800), std::nullopt);
    ASSERT_TRUE(island);
    EXPECT_EQ(island->title, "BA117 \u00B7 LHR \u2192 JFK");
    EXPECT_EQ(island->progress, 0.25);
    EXPECT_EQ(island->compact, helpers::Format::hours(5400));
    EXPECT_EQ(island->detail, "1.5 h to go");
    EXPECT_EQ(island->compactDetail, "to land");
    EXPECT_EQ(island->symbol, "airplane");
    EXPECT_EQ(island->accent, "#0EA5E9");
}

TEST(FlightIsland, OnlyTheFirstFlightStrictlyBetweenItsEndsIsShownWithTheCodesItHas) {
    struct Row {
        std::vector<signals::FlightStatus> flights;
        double now;
        std::optional<std::string> title;
    };
    // At 3600 the boarding flight is also between its scheduled ends, so its status alone makes
    // the search go on to the second one. An empty arrival code drops the arrow as well.
    const std::vector<Row> rows{
        {{flight("departed")}, 0, std::nullopt},    // still at the gate
        {{flight("departed")}, 7200, std::nullopt}, // landed
        {{flight("boarding"), flight("departed", "LHR", "")}, 3600, "BA117 \u00B7 LHR"},
        {{flight("enroute", "", "")}, 3600, "BA117"},
        {{flight("landed")}, 3600, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto island = flightIsland(row.flights, core::Date::fromSeconds(row.now), std::nullopt);
        EXPECT_EQ(island ? std::optional(island->title) : std::nullopt, row.title) << row.now;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
