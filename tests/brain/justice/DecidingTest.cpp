/*
 * Checks that a reporter's automatic answer is a weighted draw whose weights depend on its traits
 * and on whether an officer may be called. Each answer is predicted on a copied brain before the
 * real call moves the stream.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

// The answer the weights give on the stream's next draw, drawn on a copy of the brain.
CaseAnswer expected(const Brain& brain, const std::vector<std::pair<CaseAnswer, double>>& weights) {
    Brain copy = brain;
    return copy.roll("auto.case", [&](core::PCG32& generator) { return generator.weighted(weights); }).value();
}

TEST(Deciding, TheReporterAnswersByItsCharacter) {
    JusticeWorld world;
    const core::Uuid both = world.add("Both", {"dramatic", "chill"});
    const struct {
        core::Uuid reporter;
        bool officer;
        // Without an officer that choice is left out and the others keep their weights, so sorting
        // it out rises from 0.3 / 0.72 to 0.3 / 0.42. The dramatic and chill pet gains 0.25 on
        // each of the first two answers, while dismissing stays at 0.12.
        std::vector<std::pair<CaseAnswer, double>> weights;
    } rows[] = {
        {world.miso, true, {{CaseAnswer::officer, 0.3}, {CaseAnswer::sortItOut, 0.3}, {CaseAnswer::dismiss, 0.12}}},
        {world.miso, false, {{CaseAnswer::sortItOut, 0.3}, {CaseAnswer::dismiss, 0.12}}},
        {both, true, {{CaseAnswer::officer, 0.55}, {CaseAnswer::sortItOut, 0.55}, {CaseAnswer::dismiss, 0.12}}},
    };
    for (const auto& row : rows) {
        for (int day = 0; day < 30; ++day) {
            world.setDay(day);
            // Must come before the real call, or the prediction would use the draw after it.
            const CaseAnswer want = expected(world.brain, row.weights);
            ASSERT_EQ(justice::reporterDecidesCase(world.brain, row.reporter, row.officer), want) << day;
        }
    }
    EXPECT_TRUE(justice::asksUser(world.brain)) << "unset asks the user";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
