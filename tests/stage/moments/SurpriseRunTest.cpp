/*
 * Checks that a surprise run keeps its deadline, looks pets up by role and lets go of its wait
 * just for the arrival it is waiting for.
 */
#include "stage/moments/SurpriseRun.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

TEST(SurpriseRun, DeadlineRolesAndArrivals) {
    const auto start = core::Date::fromSeconds(9000);
    const auto a = core::Uuid::random();
    brain::SurpriseInstance instance;
    instance.roles = {{"a", a}};
    content::SurpriseDefinition definition;
    definition.duration = 20;
    SurpriseRun run(instance, definition, {{"cheer", "Cheer them on"}}, start);

    // A duration of 20 puts the deadline 30 s after the start, and the limit itself still counts
    // as in time: 9030 passes, 9030.01 is late.
    EXPECT_FALSE(run.pastDeadline(start.adding(30)));
    EXPECT_TRUE(run.pastDeadline(start.adding(30.01)));
    EXPECT_EQ(run.pet("a"), a);
    EXPECT_FALSE(run.pet("b"));
    EXPECT_FALSE(run.pet(std::nullopt));

    const auto older = core::Uuid::random(), newer = core::Uuid::random();
    run.waitingForArrival = true;
    run.arrivalToken = newer;
    run.arrived(older);
    EXPECT_TRUE(run.waitingForArrival);
    run.arrived(newer);
    EXPECT_FALSE(run.waitingForArrival);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
