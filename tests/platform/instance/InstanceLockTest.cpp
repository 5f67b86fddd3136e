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

TEST(InstanceLock, AMissingFolderIsAnErrorNotAnotherInstance) {
    auto lock = InstanceLock::acquire(std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "no-such-folder" / "deeper");
    ASSERT_FALSE(lock);
    EXPECT_FALSE(InstanceLock::heldElsewhere(lock.error()));
}

} // namespace kobble::platform::KOBBLE_TEST_UNIT
