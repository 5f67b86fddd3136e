/*
 * Runs one long script twice on two separate brains and expects the same events and the same final
 * household. This catches hidden sources of chance or time, since the script takes its clock from
 * the fixture and has no random choices of its own. The script uses many parts of the brain
 * together, so a changed draw or order in one of them can show up here.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Adoption.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/moods/NeedsSpace.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/social/MoveOut.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// An hour of a ten-pet household, one step a minute: pets, treats, throws, a fight's end, fuming,
// comfort visits, needs-space rolls, chaos and the box. Returns every event in order.
BrainEvents scriptedHour(BrainFixture& f) {
    const std::vector<std::vector<std::string>> traits{{"calm"},     {"greedy"},  {"fiery"}, {"envious"},
                                                       {"dramatic"}, {"chill"},   {},        {"calm", "fiery"},
                                                       {"dramatic"}, {"greedy"}};
    std::vector<core::Uuid> ids;
    BrainEvents all;
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const Pet made = adoption::makePet(f.brain, "Pet " + std::to_string(i), i % 3 == 0 ? Kind::dog : Kind::cat, "tabby");
        ids.push_back(made.id);
        auto joined = adoption::addPet(f.brain, made, true);
        all.insert(all.end(), joined.begin(), joined.end());
        // The traits are replaced in the household after joining, so the joining itself still used
        // the ones drawn by makePet.
        f.pet(made.id).traits = traits[i];
    }
    // Needs-space rolls do nothing up to day two, so the hour is set on a later day.
    f.brain.household.day = 9;
    const auto run = [&](BrainEvents events) { all.insert(all.end(), events.begin(), events.end()); };
    run(comfortpet::set(f.brain, ids[5]));
    for (int minute = 0; minute < 60; ++minute) {
        f.advance(60);
        // Neither 7 nor 3 shares a factor with 10, so both indexes pass through all ten pets in
        // ten minutes. They meet when minute is a multiple of 5: at minutes 15 and 45, both in
        // step 3, each is pet 5.
        const core::Uuid& someone = ids[static_cast<std::size_t>(minute * 7 % 10)];
        const core::Uuid& other = ids[static_cast<std::size_t>(minute * 3 % 10)];
        switch (minute % 6) {
        case 0:
            run(f.brain.pet(someone, false));
            break;
        case 1:
            run(f.brain.treat(someone));
            break;
        case 2:
            run(f.brain.thrown(someone));
            run(f.brain.pickUp(other));
            break;
        case 3:
            run(simmers::fume(f.brain, someone, Simmer::Style::cross, other, 20, false));
            run(f.brain.grievance(someone, other, -4));
            f.brain.household.lastFight = EndedFight{someone, other, f.clock->now(), false};
            // A side can be taken for 30 seconds and the clock moves 60 per step, so this treat,
            // given at the moment the fight ends, is what can take one.
            run(f.brain.treat(other));
            break;
        case 4:
            run(f.brain.pet(other, false));
            run(comfortpet::visit(f.brain, someone));
            // Added every six minutes, the time in which heat halves, so these additions alone
            // bring it towards 3.
            run(f.brain.addChaos(1.5));
            break;
        case 5:
            run(space::roll(f.brain));
            run(moveout::checkMoveOut(f.brain));
            run(moveout::checkBoxReturn(f.brain));
            run(simmers::cooledOff(f.brain));
            run(f.brain.syncChaos());
            break;
        }
    }
    run(f.brain.treatsForAll());
    return all;
}

TEST(Scenario, AnHourOfTenPetsRepeatsExactly) {
    BrainFixture first;
    BrainFixture second;
    const BrainEvents a = scriptedHour(first);
    const BrainEvents b = scriptedHour(second);
    // Two empty runs would also be equal; this and the counts at the end make sure that something
    // happened.
    EXPECT_GT(a.size(), 150u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "event " << i;
    // Also compares what events do not show, such as the saved random states.
    EXPECT_EQ(first.brain.household, second.brain.household);
    const auto saved = encodeHousehold(first.brain.household);
    ASSERT_TRUE(saved.has_value()) << "nothing unsaveable was written";
    const auto kinds = [&](auto is) { return std::ranges::count_if(a, is); };
    EXPECT_GT(kinds([](const BrainEvent& e) { return e.is<event::SideTaken>(); }), 0);
    EXPECT_GT(kinds([](const BrainEvent& e) { return e.is<event::ChaosChanged>(); }), 0);
    EXPECT_GT(kinds([](const BrainEvent& e) { return e.is<event::TrustChanged>(); }), 0);
}

} // namespace
} // namespace kobble::brain::testing
