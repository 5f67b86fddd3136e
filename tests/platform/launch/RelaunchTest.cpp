#include "platform/instance/InstanceLock.hpp"
#include "platform/launch/Relaunch.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

TEST(Relaunch, SavesReleasesTheLockThenReplacesItself) {
    const fs::path folder = fs::temp_directory_path() / ("kobble-relaunch-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::optional<InstanceLock> lock;
    lock.emplace(*InstanceLock::acquire(folder));
    ASSERT_FALSE(InstanceLock::acquire(folder)); // held: a second start would hand over and leave

    std::vector<std::string> done;
    bool newProcessGetsTheLock = false;
    std::vector<std::string> argumentsGiven;
    Relaunch::run({.save = [&] { done.push_back("save"); },
                   .release = [&] {
                       done.push_back("release");
                       lock.reset();
                   },
                   .replace = [&](const std::string& program, const std::vector<std::string>& arguments) {
                       done.push_back("replace " + program);
                       newProcessGetsTheLock = InstanceLock::acquire(folder).has_value();
                       argumentsGiven = arguments;
                   }},
                  "/usr/bin/kobble", {"--start-hidden"});

    EXPECT_EQ(done, (std::vector<std::string>{"save", "release", "replace /usr/bin/kobble"}));
    EXPECT_TRUE(newProcessGetsTheLock);
    EXPECT_EQ(argumentsGiven, std::vector<std::string>{"--start-hidden"});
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
