/*
 * Pins down vacations, trips to a place from the atlas instead of to a friend. They reuse the trip
 * record and Visiting status of a visit, so the tests send pets off through w.vacation or a
 * BeginVacation input and read the same household state. Returns come from endDueVacations once
 * the time is up, or from a CallBack input before that.
 */
#include "brain/mind/BrainInput.hpp"
#include "brain/travel/TravelWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::TravelWorld;

TEST(Vacations, LengthsAreOneTwoOrFourHours) {
    const std::vector<std::pair<int, std::optional<VacationLength>>> exact{
        {1, VacationLength::oneHour}, {2, VacationLength::twoHours}, {4, VacationLength::fourHours},
        {0, std::nullopt},           {3, std::nullopt},             {5, std::nullopt}};
    // The exact lookup has no value for a number of hours that is not on offer, such as 3.
    for (const auto& [hours, length] : exact) EXPECT_EQ(vacationLength(hours), length) << hours;
    const std::vector<std::pair<int, VacationLength>> clamped{{-5, VacationLength::oneHour}, {0, VacationLength::oneHour},
                                                              {3, VacationLength::twoHours}, {100, VacationLength::fourHours}};
    // The clamped lookup accepts any number: below one hour gives one, above four gives four, and
    // 3 goes down to two instead of up to four.
    for (const auto& [hours, length] : clamped) EXPECT_EQ(clampedVacation(hours), length) << hours;
    EXPECT_EQ(seconds(VacationLength::fourHours), 14400);
}

TEST(Vacations, AVacationTravelsOnATripWithItsPlace) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    ASSERT_FALSE(w.vacation(pet, "pebble-lake", VacationLength::oneHour).empty());
    const auto trip = travel::vacation(w.brain, pet);
    ASSERT_TRUE(trip.has_value());
    EXPECT_TRUE(trip->visit.starts_with("atlas."));
    // The prefix "atlas." is six characters long, so the text from position 6 on must be a full
    // id.
    EXPECT_TRUE(core::Uuid::parse(trip->visit.substr(6)).has_value());
    // There is no friend to name, so the id stays empty and the friend's name carries the display
    // name of the place.
    EXPECT_EQ(trip->friendID, "");
    EXPECT_EQ(trip->friendName, "Pebble Lake");
    EXPECT_EQ(trip->place, "pebble-lake");
    EXPECT_EQ(trip->until, trip->since.adding(3600));
    EXPECT_EQ(travel::spot(*trip)->id, "pebble-lake");
    EXPECT_TRUE(w.stored(pet).status.is<PetStatus::Visiting>());
}

TEST(Vacations, NoSixthPetGoesAwayAndTheComfortPetNever) {
    TravelWorld w;
    std::vector<core::Uuid> pets;
    for (int i = 0; i < 6; ++i) pets.push_back(w.add("Pal" + std::to_string(i)));
    const core::Uuid comfort = w.add("Comfy");
    w.brain.household.comfortPetID = comfort;
    // Asked while nobody is away, so the limit on pets away cannot be the reason for the refusal.
    EXPECT_FALSE(travel::canGoOnVacation(w.brain, comfort)) << "even with nobody away";
    // A visit to a friend uses up one of the same five places, so only four vacations fit beside
    // it.
    w.visit(pets[0]);
    for (int i = 1; i < 5; ++i) ASSERT_FALSE(w.vacation(pets[i]).empty()) << "pet " << i + 1 << " may go";
    EXPECT_FALSE(travel::canGoOnVacation(w.brain, pets[5]));
    EXPECT_TRUE(w.vacation(pets[5]).empty());
    EXPECT_EQ(travel::awayZida(w.brain).size(), 5u);
}

TEST(Vacations, DueVacationsEndInTripOrderAtTheFirstTickAfterTheirEnd) {
    TravelWorld w;
    const core::Uuid first = w.add("First");
    const core::Uuid second = w.add("Second");
    w.vacation(first, "sunny-cove");
    w.vacation(second, "noodle-town");
    // One second short of the default length of two hours, 7200 seconds. Vacations end on the
    // second, without the fifteen minutes allowed to visits.
    w.advance(7199);
    EXPECT_TRUE(travel::endDueVacations(w.brain).empty());
    w.advance(1);
    const BrainEvents events = travel::endDueVacations(w.brain);
    std::vector<core::Uuid> speakers;
    // Other events may lie in between, so only the speakers of "atlas.back" are collected, in the
    // order they come.
    for (const BrainEvent& e : events)
        if (const auto* speak = e.as<event::Speak>(); speak && speak->line.key == "atlas.back") speakers.push_back(speak->pet);
    EXPECT_EQ(speakers, (std::vector<core::Uuid>{first, second}));
    const auto memories = TravelWorld::remembered(events);
    ASSERT_EQ(memories.size(), 2u);
    EXPECT_EQ(memories[0].templateText, "Spent a while at {place}.");
    // The parameter holds the display name, not the id "sunny-cove".
    EXPECT_EQ(memories[0].params.at("place"), "Sunny Cove");
    EXPECT_TRUE(travel::vacations(w.brain).empty());
}

TEST(Vacations, ACalledBackPetSaysSoAndIsWelcomed) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    const core::Uuid pal = w.add("Pal");
    w.vacation(pet);
    const BrainEvents events = w.brain.handle(BrainInput(input::CallBack{pet}));
    EXPECT_EQ(TravelWorld::spoken(events), (std::vector<std::string>{"atlas.back.called", "trip.welcome"}));
    // The returning pet speaks first, and the only other pet answers with the welcome.
    EXPECT_EQ(TravelWorld::said(events, "trip.welcome")->pet, pal);
    EXPECT_TRUE(w.stored(pet).status.is<PetStatus::Out>());
    EXPECT_TRUE(w.brain.handle(BrainInput(input::CallBack{pet})).empty()) << "no longer away";
}

TEST(Vacations, APlaceGoneFromTheAtlasBringsThePetBackWithoutAWord) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    w.vacation(pet);
    // The place is swapped after departure, as an unknown place is refused at the start.
    w.brain.household.trips->front().place = "atlantis";
    w.advance(7200);
    // The comparison covers the whole list: the status change is all that happens, with no line
    // and no memory.
    EXPECT_EQ(travel::endDueVacations(w.brain), (BrainEvents{BrainEvent::petStatusChanged(pet)}));
    EXPECT_TRUE(w.stored(pet).status.is<PetStatus::Out>());
}

TEST(Vacations, TheInputSendsAPetToAKnownPlaceOnly) {
    TravelWorld w;
    const core::Uuid pet = w.add("Momo");
    // An unknown place is refused with no events, so the pet is still free for the next input.
    EXPECT_TRUE(w.brain.handle(BrainInput(input::BeginVacation{pet, "atlantis", 2})).empty());
    EXPECT_FALSE(w.brain.handle(BrainInput(input::BeginVacation{pet, "spark-valley", 3})).empty());
    const auto trip = travel::vacation(w.brain, pet);
    ASSERT_TRUE(trip.has_value());
    EXPECT_EQ(trip->until.since(trip->since), 7200) << "three hours asked is two";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
