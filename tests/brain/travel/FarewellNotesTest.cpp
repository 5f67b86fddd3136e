/*
 * Follows what a departure leaves in household.farewellLog, the miss notes and the postcards, from
 * the day they apply to the day they are dropped. The tests write the log and the day by hand,
 * then ask missNote or duePostcard what holds on that day. postcardShown only marks a card, which
 * stays in the log until tidyFarewells removes it.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

// Each card gets a fresh random id, so two cards due on the same day can still be told apart.
Postcard card(int dueDay, std::string name = "Momo") {
    return Postcard{.id = core::Uuid::random(), .name = std::move(name), .place = "sunny-cove", .dueDay = dueDay};
}

TEST(FarewellNotes, AFriendMissesTheOlderDepartureFirstThenTheNewer) {
    BrainFixture f;
    const core::Uuid pal = f.add("Pal");
    f.brain.household.day = 10;
    // The number in a miss is the first day it no longer holds. With 13 and 14, Momo is missed
    // through day 12, Pip on day 13 alone, and nobody on day 14.
    f.brain.household.farewellLog = FarewellLog{.misses = {{pal, "Momo", 13}, {pal, "Pip", 14}}};
    const std::vector<std::pair<int, std::optional<std::string>>> days{
        {10, "Momo"}, {12, "Momo"}, {13, "Pip"}, {14, std::nullopt}};
    for (const auto& [day, name] : days) {
        f.brain.household.day = day;
        const auto note = travel::missNote(f.brain, pal);
        EXPECT_EQ(note ? std::optional(note->name) : std::nullopt, name) << day;
    }
}

TEST(FarewellNotes, APostcardIsDueFromItsDayUntilShownAndTheFirstAddedComesFirst) {
    BrainFixture f;
    const Postcard first = card(10, "Momo");
    const Postcard second = card(10, "Pip");
    f.brain.household.farewellLog = FarewellLog{.postcards = {first, second}};
    f.brain.household.day = 9;
    EXPECT_EQ(travel::duePostcard(f.brain), std::nullopt);
    // One day past the due day on purpose: a card that was not shown on day 10 must still be
    // waiting on day 11.
    f.brain.household.day = 11;
    EXPECT_EQ(travel::duePostcard(f.brain)->id, first.id);
    EXPECT_TRUE(travel::postcardShown(f.brain, first.id).empty());
    EXPECT_EQ(travel::duePostcard(f.brain)->id, second.id) << "no longer due the same day it was shown";
    EXPECT_TRUE(travel::postcardShown(f.brain, first.id).empty()) << "shown twice stays shown";
    EXPECT_TRUE(f.brain.household.farewellLog->postcards[0].shown);
    // An id that matches no card must neither add an entry nor remove one.
    travel::postcardShown(f.brain, core::Uuid::random());
    EXPECT_EQ(f.brain.household.farewellLog->postcards.size(), 2u);
}

TEST(FarewellNotes, TheDayTickDropsWhatIsOverAndThenTheLogItself) {
    BrainFixture f;
    const core::Uuid pal = f.add("Pal");
    const Postcard shown = [] {
        Postcard c = card(4);
        c.shown = true;
        return c;
    }();
    const Postcard waiting = card(20);
    // On day 5 the miss ending at 5 is already over, while the one ending at 6 has a day left. The
    // random id belongs to no pet, so its miss goes although it would run to day 8.
    f.brain.household.day = 5;
    f.brain.household.farewellLog = FarewellLog{
        .misses = {{pal, "Momo", 5}, {core::Uuid::random(), "Momo", 8}, {pal, "Pip", 6}}, .postcards = {shown, waiting}};
    travel::tidyFarewells(f.brain);
    EXPECT_EQ(f.brain.household.farewellLog,
              (FarewellLog{.misses = {{pal, "Pip", 6}}, .postcards = {waiting}}))
        << "run out, held by a pet that left, and shown all go";
    // Pip's miss ends today and the last card is marked shown well before its due day 20. Both
    // lists come out empty, and then the optional log itself is reset.
    f.brain.household.day = 6;
    travel::postcardShown(f.brain, waiting.id);
    travel::tidyFarewells(f.brain);
    EXPECT_FALSE(f.brain.household.farewellLog);
}

TEST(FarewellNotes, PlacesAreNamedByTheirExactId) {
    EXPECT_EQ(travel::placeName("sunny-cove"), "Sunny Cove");
    // The lookup does not fold case. A stored "Sunny-Cove" gets its name only after
    // boundRestoredFarewell has turned it into "sunny-cove".
    EXPECT_EQ(travel::placeName("Sunny-Cove"), std::nullopt);
    EXPECT_EQ(travel::placeName(""), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
