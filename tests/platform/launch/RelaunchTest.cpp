#include "platform/instance/InstanceLock.hpp"
#include "platform/launch/Relaunch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Steps that note what ran: letting go hands the lock back, and the new process tries to take it.
struct NotedSteps final : RelaunchSteps {
    NotedSteps(std::optional<InstanceLock>& lock, fs::path folder) : lock(lock), folder(std::move(folder)) {}

    void save() override { done.push_back("save"); }
    void release() override {
        done.push_back("release");
        lock.reset();
    }
    void replace(const std::string& program, const std::vector<std::string>& arguments) override {
        done.push_back("replace " + program);
        newProcessGetsTheLock = InstanceLock::acquire(folder).has_value();
        argumentsGiven = arguments;
    }

    std::optional<InstanceLock>& lock;
    fs::path folder;
    std::vector<std::string> done;
    bool newProcessGetsTheLock = false;
    std::vector<std::string> argumentsGiven;
};

TEST(Relaunch, SavesReleasesTheLockThenReplacesItself) {
    const fs::path folder = fs::temp_directory_path() / ("kobble-relaunch-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::optional<InstanceLock> lock;
    lock.emplace(*InstanceLock::acquire(folder));
    ASSERT_FALSE(InstanceLock::acquire(folder)); // held: a second start would hand over and leave

    NotedSteps steps(lock, folder);
    Relaunch::run(steps, "/usr/bin/kobble", {"--start-hidden"});

    EXPECT_EQ(steps.done, (std::vector<std::string>{"save", "release", "replace /usr/bin/kobble"}));
    EXPECT_TRUE(steps.newProcessGetsTheLock);
    EXPECT_EQ(steps.argumentsGiven, std::vector<std::string>{"--start-hidden"});
    fs::remove_all(folder);
}

TEST(Relaunch, KnowsItsOwnProgramAndSurvivesAFailedReplace) {
    EXPECT_TRUE(fs::exists(Relaunch::ownProgram()));
    // A program that does not exist: execv fails and control comes back.
    Relaunch::replaceProcess("/nonexistent/kobble", {});
    SUCCEED();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
