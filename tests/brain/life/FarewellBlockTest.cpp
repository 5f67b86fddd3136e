/*
 * Pins down which reason, if any, keeps a pet from a great farewell, and which reason wins when
 * two apply. Each row of the table arranges a household holding a leaver and one other pet, then
 * asks greatFarewellBlock about the leaver. Rows with one obstacle show that it counts; rows with
 * two fix the precedence. Rows cannot influence each other, since the loop builds a new fixture
 * for each.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

// One row: a label for the failure message, a change to the household, and the expected reason,
// where an empty value means the pet may go.
struct BlockCase {
    std::string what;
    // Runs after both pets have been added, which is why the rows may look up the leaver's index
    // and dereference it without a check.
    std::function<void(testing::BrainFixture&, const core::Uuid& leaver, const core::Uuid& other)> arrange;
    std::optional<GreatFarewellBlock> expected;
};

TEST(GreatFarewellBlock, SaysWhatKeepsAPetFromLeavingInItsOrder) {
    // The two-obstacle rows show the comfort pet coming before another goodbye, and a case before
    // holding something. A pet on the stool, listed in the brain's time-outs, gets the same reason
    // as one in the box.
    const std::vector<BlockCase> cases{
        {"a free pet may go", [](auto&, auto&, auto&) {}, std::nullopt},
        {"the comfort pet stays", [](auto& f, auto& leaver, auto&) { f.brain.household.comfortPetID = leaver; },
         GreatFarewellBlock::comfortPet},
        {"the comfort pet before another goodbye",
         [](auto& f, auto& leaver, auto& other) {
             // Both obstacles hold at once, so the answer depends only on which is checked first.
             f.brain.household.comfortPetID = leaver;
             f.brain.household.farewell = GreatFarewell{.pet = other};
         },
         GreatFarewellBlock::comfortPet},
        {"another goodbye is going",
         [](auto& f, auto&, auto& other) { f.brain.household.farewell = GreatFarewell{.pet = other}; },
         GreatFarewellBlock::busy},
        {"in the box",
         [](auto& f, auto& leaver, auto&) { f.brain.household.zida[*f.brain.household.index(leaver)].status = PetStatus{PetStatus::InBox{}}; },
         GreatFarewellBlock::inBox},
        {"on the stool",
         [](auto& f, auto& leaver, auto&) { f.brain.timeOuts.push_back(TimeOut{.pet = leaver}); },
         GreatFarewellBlock::inBox},
        {"the reporter of a case in its hearing",
         [](auto& f, auto& leaver, auto& other) {
             // A hearing still counts as open, so the reporter is held just like a party to a case
             // that has only been filed.
             f.brain.household.cases =
                 std::vector{PetCase{.reporter = leaver, .accused = other, .status = CaseStatus::hearing}};
         },
         GreatFarewellBlock::inCase},
        {"on vacation",
         [](auto& f, auto& leaver, auto&) { f.brain.household.zida[*f.brain.household.index(leaver)].status = PetStatus{PetStatus::Vacation{}}; },
         GreatFarewellBlock::away},
        {"accused in an open case",
         [](auto& f, auto& leaver, auto& other) {
             // No status is given, so this row relies on a new case being open by default.
             f.brain.household.cases = std::vector{PetCase{.reporter = other, .accused = leaver}};
         },
         GreatFarewellBlock::inCase},
        {"a supporter in an open case",
         [](auto& f, auto& leaver, auto& other) {
             // The other pet fills both party roles, leaving the supporters list as the leaver's
             // only link to the case.
             f.brain.household.cases = std::vector{
                 PetCase{.reporter = other, .accused = other, .supporters = std::vector{leaver}}};
         },
         GreatFarewellBlock::inCase},
        {"a settled case holds nobody",
         [](auto& f, auto& leaver, auto& other) {
             // Matches the accused row above except for the status, so it is the closing of the
             // case that frees the pet.
             f.brain.household.cases =
                 std::vector{PetCase{.reporter = other, .accused = leaver, .status = CaseStatus::settled}};
         },
         std::nullopt},
        {"holding something for the user",
         [](auto& f, auto& leaver, auto&) { f.brain.context.occupied.insert(leaver); }, GreatFarewellBlock::holding},
        {"in a case and holding something",
         [](auto& f, auto& leaver, auto& other) {
             // Holding something would block on its own, yet the case must be the reason reported.
             f.brain.context.occupied.insert(leaver);
             f.brain.household.cases = std::vector{PetCase{.reporter = leaver, .accused = other}};
         },
         GreatFarewellBlock::inCase},
    };
    for (const auto& c : cases) {
        testing::BrainFixture f;
        const core::Uuid leaver = f.add("Momo");
        const core::Uuid other = f.add("Pip");
        c.arrange(f, leaver, other);
        EXPECT_EQ(travel::greatFarewellBlock(f.brain, leaver), c.expected) << c.what;
    }
    testing::BrainFixture f;
    // A random id belongs to no pet of the household, which must give a reason of its own rather
    // than permission to leave.
    EXPECT_EQ(travel::greatFarewellBlock(f.brain, core::Uuid::random()), GreatFarewellBlock::notFound);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
