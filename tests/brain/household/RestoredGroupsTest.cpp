/*
 * Checks the clean-up of crews and truces after a household has been loaded. boundRestored changes
 * the household in place: it trims member lists, removes groups that no longer make sense, cuts
 * long lists and logs how many groups went. The tests build the damaged state directly, without
 * going through JSON.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/household/Household.hpp"
#include "core/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::id;

// A household of four pets, ids 1 to 4, as a file would bring it back.
Household fourPets() {
    Household household = Household::make(id(99), testing::kAt);
    for (int n = 1; n <= 4; ++n) {
        Pet pet;
        pet.id = id(n);
        household.zida.push_back(pet);
    }
    return household;
}

struct LogLines {
    // Declared before the sink, which writes into it. The sink captures this, so the object must
    // stay where it was created and not be copied.
    std::vector<std::string> lines;
    core::LogSink before = core::setLogSink(
        [this](core::LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    // Puts the former sink back before the lines are destroyed, so later log calls do not reach a
    // dead object.
    ~LogLines() { core::setLogSink(before); }
};

TEST(RestoredGroups, CrewsKeepTheirFirstFourDistinctMembersAndGoBelowTwo) {
    Household household = fourPets();
    const core::Uuid stranger = id(50);
    // Duplicates and strangers go first, and the size is judged afterwards. "Full" becomes 1, 2,
    // 3, 4. "Lonely" has three entries but one real member, so it is dropped along with "Empty".
    household.crews = std::vector<Crew>{
        {.id = id(10), .name = "Full", .members = {id(1), id(1), stranger, id(2), id(3), id(4), id(3)}},
        {.id = id(11), .name = "Lonely", .members = {id(2), stranger, id(2)}},
        {.id = id(12), .name = "Pair", .members = {id(3), id(4)}},
        {.id = id(13), .name = "Empty", .members = {}},
    };
    LogLines log;
    group::boundRestored(household);
    ASSERT_EQ(household.crews->size(), 2u);
    EXPECT_EQ((*household.crews)[0].members, (std::vector<core::Uuid>{id(1), id(2), id(3), id(4)}));
    EXPECT_EQ((*household.crews)[1].name, "Pair");
    // One line reports the total, and the members trimmed from "Full" are not mentioned.
    EXPECT_EQ(log.lines, std::vector<std::string>{"dropped 2 crews on reading"});
}

TEST(RestoredGroups, TrucesNeedTwoDifferentPetsOfTheHousehold) {
    Household household = fourPets();
    household.truces = std::vector<Truce>{
        {.id = id(20), .a = id(1), .b = id(1)},
        {.id = id(21), .a = id(1), .b = id(50)},
        {.id = id(22), .a = id(60), .b = id(2)},
        {.id = id(23), .a = id(2), .b = id(3), .mediator = id(70)},
    };
    group::boundRestored(household);
    ASSERT_EQ(household.truces->size(), 1u);
    // The mediator, id 70, is a stranger too, yet the truce stays: the two parties are what
    // counts.
    EXPECT_EQ((*household.truces)[0].id, id(23));
}

TEST(RestoredGroups, AtMostFortyCrewsAndFortyTrucesComeBack) {
    Household household = fourPets();
    // A new household has no crews or truces, so both optionals must be given a list before the
    // loop can add to them.
    household.crews.emplace();
    household.truces.emplace();
    for (int n = 0; n < 1000; ++n) {
        household.crews->push_back(Crew{.id = id(1000 + n), .name = "C", .members = {id(1), id(2)}});
        household.truces->push_back(Truce{.id = id(5000 + n), .a = id(3), .b = id(4)});
    }
    LogLines log;
    group::boundRestored(household);
    EXPECT_EQ(household.crews->size(), group::maxRestoredCrews);
    EXPECT_EQ(household.truces->size(), group::maxRestoredTruces);
    // The start of the list survives: the first 40 crews stay and the 960 after them go.
    EXPECT_EQ(household.crews->front().id, id(1000));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"dropped 960 crews on reading", "dropped 960 truces on reading"}));

    // A household that keeps to the bounds reads back as it was, with nothing logged.
    const Household bounded = household;
    // This sink is stacked on the one above. Locals are destroyed in reverse order, so the sinks
    // are put back in the right sequence.
    LogLines quiet;
    group::boundRestored(household);
    EXPECT_EQ(household, bounded);
    EXPECT_TRUE(quiet.lines.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
