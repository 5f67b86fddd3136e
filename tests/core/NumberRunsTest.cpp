/*
 * Checks that numberRuns returns the digit runs of a text in order, in their own script, and that
 * letterRuns keeps words as well: "HOM 12–0" gives HOM, 12 and 0.
 */
#include "core/text/Folding.hpp"

#include <gtest/gtest.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(NumberRuns, RunsOfNumbersOfAnyScriptAndEverythingElseSeparates) {
    using Runs = std::vector<std::string>;
    EXPECT_EQ(numberRuns("3-3 (4-2 pens)"), (Runs{"3", "3", "4", "2"}));
    EXPECT_EQ(numberRuns("HOM 12–0 AWY"), (Runs{"12", "0"}));
    EXPECT_EQ(numberRuns("٢-١"), (Runs{"٢", "١"}));
    EXPECT_EQ(numberRuns("no score"), Runs{});
    EXPECT_EQ(letterRuns("HOM 12–0"), (Runs{"HOM", "12", "0"}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
