#include "core/executors/ThreadOwner.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(ThreadOwner, TheMakingThreadPassesAndAnyOtherAborts) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds check no thread";
#else
    // The default death test forks with the helper thread running, which the threadsafe style avoids.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ThreadOwner owner("StageController");
    owner.check("apply");
    EXPECT_DEATH(std::thread([&] { owner.check("apply"); }).join(),
                 "StageController::apply called from a thread other than the one that made it");

    // An owner made on a worker belongs to the worker, not to the thread that started it.
    std::thread([] {
        const ThreadOwner worker("BrainActor");
        worker.check("run");
        EXPECT_DEATH(std::thread([&] { worker.check("run"); }).join(), "BrainActor::run");
    }).join();
#endif
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
