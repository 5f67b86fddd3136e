#include "platform/instance/InstanceLock.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kobble::platform::KOBBLE_TEST_UNIT {

TEST(InstanceLock, OneHolderPerFolderUntilItLetsGo) {
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "instance-lock";
    std::filesystem::create_directories(folder);
    {
        auto first = InstanceLock::acquire(folder);
        ASSERT_TRUE(first);
        auto second = InstanceLock::acquire(folder);
        ASSERT_FALSE(second);
        EXPECT_TRUE(InstanceLock::heldElsewhere(second.error()));
    }
    EXPECT_TRUE(InstanceLock::acquire(folder));
}

// The look a command takes when it cannot reach Kobble: held while a process holds the lock, not
// after, and a folder never locked is not held.
TEST(InstanceLock, ALookSeesWhetherAProcessHoldsTheFolder) {
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "instance-look";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(InstanceLock::isHeld(folder)) << "no lock file yet";
    {
        auto held = InstanceLock::acquire(folder);
        ASSERT_TRUE(held);
        EXPECT_TRUE(InstanceLock::isHeld(folder));
    }
    EXPECT_FALSE(InstanceLock::isHeld(folder));
    EXPECT_TRUE(InstanceLock::acquire(folder)) << "the look left no lock of its own";
}

TEST(InstanceLock, AMissingFolderIsAnErrorNotAnotherInstance) {
    auto lock = InstanceLock::acquire(std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "no-such-folder" / "deeper");
    ASSERT_FALSE(lock);
    EXPECT_FALSE(InstanceLock::heldElsewhere(lock.error()));
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
