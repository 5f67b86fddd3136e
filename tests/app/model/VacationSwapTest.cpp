/*
 * Checks `swapVacation`, which brings one pet home and sends another on vacation in a single step,
 * against a household limit of ten counted pets. Pets at home or out count towards the ten, and
 * pets on vacation do not. Each case lays out a household as a list of places, runs one swap
 * through a settled model, then compares every pet's place and the size of the batch the stage was
 * handed.
 */
#include "app/vacations/VacationSwap.hpp"

#include "app/fixtures/ModelFixture.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::app::KOBBLE_TEST_UNIT {

using test::ModelFixture;

enum class Where { out, home, vacation };

brain::PetStatus statusOf(Where where) {
    switch (where) {
    case Where::out: return brain::PetStatus{brain::PetStatus::Out{}};
    case Where::home: return brain::PetStatus{brain::PetStatus::Home{}};
    case Where::vacation: return brain::PetStatus{brain::PetStatus::Vacation{}};
    }
    // Reached only by a value outside the enum, but the function has to return something on that
    // path too.
    return {};
}

// Whatever is neither on vacation nor out reads as home, so a new kind of status would show up
// here as home.
Where whereOf(const brain::Pet& pet) {
    if (pet.status.is<brain::PetStatus::Vacation>()) return Where::vacation;
    return pet.status.is<brain::PetStatus::Out>() ? Where::out : Where::home;
}

// `bringBack` and `sendAway` are positions in `pets`. Only `sendAway` may be negative; `bringBack`
// is used as an index unchecked.
struct SwapCase {
    std::string name;
    std::vector<Where> pets; // pet i is named "Pet<i>"
    int bringBack;
    int sendAway; // -1: a pet the household does not have
    std::vector<Where> after;
    bool changed;
};

TEST(AppModelVacation, ASwapKeepsTheHouseholdWithinItsTenCountedPets) {
    // Ten counted pets at 0 to 9, and one on vacation at 10.
    const std::vector<Where> tenOutOneAway{Where::out, Where::out, Where::out, Where::out, Where::out, Where::out,
                                           Where::out, Where::out, Where::out, Where::out, Where::vacation};
    const std::vector<Where> tenOutTwoAway = [&] {
        auto pets = tenOutOneAway;
        pets.push_back(Where::vacation);
        return pets;
    }();
    // Pet 10 comes home as pet 0 leaves, so the count is ten before and after.
    auto swappedIn = tenOutOneAway;
    swappedIn[10] = Where::home;
    swappedIn[0] = Where::vacation;
    // When both positions name the same pet, sending away has the last word: pet 0 ends on
    // vacation and the swap still counts as made.
    const std::vector<SwapCase> cases{
        {"both at home: the first stays home, the second goes away", {Where::home, Where::home}, 0, 1,
         {Where::home, Where::vacation}, true},
        {"a pet away comes home, and one out takes its place", {Where::vacation, Where::out}, 0, 1,
         {Where::home, Where::vacation}, true},
        {"a full household swaps one for one", tenOutOneAway, 10, 0, swappedIn, true},
        // Sending away a pet that is away already would bring an eleventh counted pet home.
        {"a full household cannot swap onto a pet already away", tenOutTwoAway, 10, 11, tenOutTwoAway, false},
        {"a pet swapped with itself ends on vacation", {Where::vacation, Where::home}, 0, 0,
         {Where::vacation, Where::home}, true},
        {"a pet that is not in the household changes nothing", {Where::vacation, Where::out}, 0, -1,
         {Where::vacation, Where::out}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        std::vector<core::Uuid> ids;
        // The pets are stored before the model is made, and their ids are kept in the order added,
        // so that `ids[i]` belongs to `pets[i]`.
        f.store([&](brain::testing::BrainFixture& fixture) {
            for (std::size_t i = 0; i < c.pets.size(); ++i) {
                ids.push_back(fixture.add("Pet" + std::to_string(i)));
                fixture.pet(ids.back()).status = statusOf(c.pets[i]);
            }
        });
        auto& model = f.make();
        f.settle();
        // Read after settling, so that batches from the model's start are not taken for the
        // swap's.
        const std::size_t handled = f.stage->handled.size();
        // A well-formed id that belongs to none of the pets added above.
        const core::Uuid stranger = *core::Uuid::parse("00000000-0000-4000-8000-000000000001");
        swapVacation(model, ids[static_cast<std::size_t>(c.bringBack)],
                     c.sendAway < 0 ? stranger : ids[static_cast<std::size_t>(c.sendAway)]);
        f.settle();
        std::vector<Where> after;
        // Places are compared by position, so a swap must also leave the order of the household as
        // it was.
        for (const auto& pet : model.engine()->brain.household.zida) after.push_back(whereOf(pet));
        EXPECT_EQ(after, c.after);
        EXPECT_LE(model.engine()->brain.household.countedZida().size(), 10u);
        // A refused swap reports nothing; a swap reports both pets' new places, to the stage too.
        ASSERT_EQ(f.stage->handled.size(), handled + 1);
        // A refused swap still hands the stage a batch, an empty one, which is why the number of
        // batches grows by one either way.
        EXPECT_EQ(f.stage->handled.back().size(), c.changed ? 2u : 0u);
    }
}

} // namespace kobble::app::KOBBLE_TEST_UNIT
