/*
 * Adoption is driven through fake doors, without an app model. Adopting asks the doors for a
 * change to the household and sets off a greeting, while renaming is passed on as a brain input.
 * Room is judged from the household in the doors' brain.
 */
#include "app/fixtures/FakeDoors.hpp"
#include "app/model/Adoption.hpp"
#include "brain/mind/Brain.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kobble::app::KOBBLE_TEST_UNIT {

// Adoption over the doors alone: the room is the doors' brain's, and a pet joins by their change.
TEST(AdoptionOnDoors, APetJoinsWhileThereIsRoomAndAFullHouseholdAsksNothing) {
    test::FakeDoors doors;
    doors.runChanges = true;
    // Nine pets leave exactly one place, as a household is full at ten.
    for (int i = 0; i < 9; ++i) doors.f.add("Pet " + std::to_string(i));
    Adoption adoption(doors.doors());
    ASSERT_TRUE(adoption.hasRoom());

    // The name has a space before it and a tab after it; the pet is stored as plain "Bo".
    adoption.adopt(core::Kind::dog, "", " Bo\t");
    ASSERT_EQ(doors.performed, 1);
    EXPECT_EQ(doors.f.brain.household.zida.back().name, "Bo");
    ASSERT_FALSE(doors.setOff.back().empty());
    const auto* said = doors.setOff.back().back().as<episodes::event::Brain>();
    ASSERT_NE(said, nullptr);
    EXPECT_NE(said->event.as<brain::event::Speak>(), nullptr) << "the new pet says hello";

    EXPECT_FALSE(adoption.hasRoom());
    // Both ways of adopting must check for room themselves: performed stays at 1 and the household
    // at ten.
    adoption.adopt(core::Kind::cat, "", "Eleven");
    adoption.adoptTemplate({.id = "rex", .name = "Rex", .kind = "dog"}, std::nullopt);
    EXPECT_EQ(doors.performed, 1) << "no change is asked of a full household";
    EXPECT_EQ(doors.f.brain.household.zida.size(), 10u);
}

TEST(AdoptionOnDoors, ARenameIsAnInputToTheBrain) {
    test::FakeDoors doors;
    const core::Uuid pet = doors.f.add("Miso");
    Adoption(doors.doors()).rename(pet, "Mo");
    ASSERT_EQ(doors.acted.size(), 1u);
    EXPECT_EQ(doors.acted[0], (brain::BrainInput{brain::input::Rename{pet, "Mo"}}));
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
