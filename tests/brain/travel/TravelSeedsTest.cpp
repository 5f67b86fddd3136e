#include "brain/travel/TravelWorld.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// The household harness's seeds for trips and guests: trips of a pet that is gone, at a place the
// atlas does not know, with counters out of range; guests with overlong names and traits, bonds
// with pets that are gone and a tally of impossible days.
TEST(TravelSeeds, OddTripsAndGuestsReadAndAreTidiedAway) {
    const auto read = [](const char* name) {
        std::ifstream in(std::filesystem::path(KOBBLE_SOURCE_DIR) / "fuzz/corpus/household" / name);
        return decodeHousehold(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    auto trips = read("trips-odd.json");
    ASSERT_TRUE(trips) << trips.error().describe();
    testing::TravelWorld w;
    w.brain.household = *trips;
    w.brain.tick();
    for (const AwayTrip& trip : travel::trips(w.brain))
        EXPECT_TRUE(travel::isAwayOnVisit(w.brain, trip.pet)) << "no trip outlives its pet's being away";

    auto guests = read("guests-odd.json");
    ASSERT_TRUE(guests) << guests.error().describe();
    w.brain.household = *guests;
    w.brain.household.tripFeelings.reset();
    travel::tidyTrips(w.brain);
    EXPECT_FALSE(w.brain.household.guestTally.has_value());
    EXPECT_EQ(travel::guests(w.brain).size(), 2u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
