#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "core/executors/SerialQueue.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(SerialQueue, RunsJobsInOrderOneAtATimeAndDrains) {
    std::vector<int> order;
    int running = 0;
    int mostAtOnce = 0;
    {
        SerialQueue queue("test");
        for (int i = 0; i < 200; ++i) {
            queue.post([&, i] {
                mostAtOnce = std::max(mostAtOnce, ++running);
                order.push_back(i);
                --running;
            });
        }
        queue.drain();
        EXPECT_EQ(order.size(), 200u);
        queue.post([&] { order.push_back(-1); });
    } // the destructor runs what is still waiting
    ASSERT_EQ(order.size(), 201u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(order.back(), -1);
    EXPECT_EQ(mostAtOnce, 1);
}

TEST(SerialQueue, DrainFromItsOwnJobReturns) {
    SerialQueue queue("test");
    bool reached = false;
    queue.post([&] {
        queue.drain();
        reached = true;
    });
    queue.drain();
    EXPECT_TRUE(reached);
}

TEST(SerialQueue, AJobThatThrowsIsLoggedAndTheQueueGoesOn) {
    std::vector<std::string> lines;
    const LogSink previous = setLogSink([&](LogLevel level, std::string_view category, std::string_view message) {
        if (level == LogLevel::error) lines.push_back(std::string(category) + ": " + std::string(message));
    });
    bool after = false;
    {
        SerialQueue queue("saves");
        queue.post([] { throw std::runtime_error("invalid UTF-8"); });
        queue.post([] { throw 7; });
        queue.post([&] { after = true; });
        queue.drain();
    }
    setLogSink(previous);
    EXPECT_TRUE(after);
    EXPECT_EQ(lines, (std::vector<std::string>{"saves: A job failed: invalid UTF-8",
                                               "saves: A job failed with an unknown exception."}));
}

TEST(AppFolders, FollowXdgAndFallBackToHome) {
    const auto root = std::filesystem::temp_directory_path() / "kobble-folders-test";
    std::filesystem::remove_all(root);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", (root / "home").c_str(), 1);

    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(appDataFolder(), root / "data" / "Kobble");
    EXPECT_EQ(appConfigFolder(), root / "home" / ".config" / "Kobble");
    const auto perms = std::filesystem::status(root / "data" / "Kobble").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "not-absolute", 1);
    EXPECT_FALSE(appDataFolder());
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(root);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
