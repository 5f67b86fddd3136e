#include "persistence/fixtures/CrashRun.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

#include <random>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

// A crash run finds the step its file holds by comparing whole households, so every step up to the
// benchmark's thousandth must read back from a plain save exactly as it was made.
TEST(CrashSafetyTest, EveryStepOfALongRunReadsBackAsSaved) {
    const auto db = testing::openMemory();
    for (const int step : {1, 469, 470, 737, 1000}) {
        const brain::Household saved = testing::householdAt(step);
        ASSERT_TRUE(db->household().save(saved, brain::Rep::fair)) << "step " << step;
        const auto loaded = db->loadCheckedHousehold();
        ASSERT_TRUE(loaded && *loaded) << "step " << step;
        EXPECT_EQ(**loaded, saved) << "step " << step;
    }
}

// A few kills at seeded points; the benchmark runs the long version.
TEST(CrashSafetyTest, KilledWhileSavingTheFileLoadsAndHoldsEveryReturnedSave) {
    constexpr int kSaves = 60;
    std::mt19937 seeded(15);
    std::uniform_int_distribution<int> killPoint(1, kSaves - 1);
    for (int round = 0; round < 3; ++round) {
        testing::TempFolder folder;
        const int killAfter = killPoint(seeded);
        const testing::CrashOutcome outcome = testing::crashRun(folder.file(), kSaves, killAfter);
        EXPECT_EQ(outcome.failure, "") << "killed after " << killAfter;
        EXPECT_GE(outcome.lastReported, killAfter);
        EXPECT_GE(outcome.loadedStep, outcome.lastReported) << "killed after " << killAfter;
    }
}

} // namespace
} // namespace kobble::persistence
