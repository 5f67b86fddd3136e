/*
 * Checks that SerialQueue runs its jobs in order on one worker thread, which starts with the first
 * job, outlasts jobs that throw and finishes waiting work on destruction. Most tests post jobs
 * that write to local variables, then call drain() before reading them. A last test covers the
 * app's data and config folders by changing environment variables, which the whole process shares.
 */
#include "core/AppFolders.hpp"
#include "core/Log.hpp"
#include "core/executors/SerialQueue.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(SerialQueue, RunsJobsInOrderOneAtATimeAndDrains) {
    // Declared outside the queue's block because the destructor still runs the last job, which
    // appends to it. No lock guards it: jobs run one at a time, and the test reads it only after
    // drain() or the destructor.
    std::vector<int> order;
    int running = 0;
    int mostAtOnce = 0;
    {
        SerialQueue queue("test");
        for (int i = 0; i < 200; ++i) {
            queue.post([&, i] {
                // Would reach 2 if a second job began before the first had lowered the counter.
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
        // The job can't wait for its own end, so drain() has to notice that it is on the queue's
        // thread. If it didn't, this test would hang and not fail.
        queue.drain();
        reached = true;
    });
    queue.drain();
    EXPECT_TRUE(reached);
}

// Linux keeps one entry in this folder for each live thread of the process.
std::size_t threadsOfThisProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

std::string threadName(pid_t thread) {
    std::ifstream comm("/proc/self/task/" + std::to_string(thread) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

TEST(SerialQueue, StartsItsNamedThreadWithItsFirstJobAndNotBefore) {
    // Counted first and compared later, so the test needs every other thread of the process to
    // stay as it is meanwhile.
    const std::size_t before = threadsOfThisProcess();
    std::vector<std::unique_ptr<SerialQueue>> idle;
    for (int i = 0; i < 8; ++i) idle.push_back(std::make_unique<SerialQueue>("idle"));
    EXPECT_EQ(threadsOfThisProcess(), before);
    for (const auto& queue : idle) {
        queue->drain(); // nothing to wait for
        EXPECT_FALSE(queue->isCurrent());
    }
    idle.clear(); // nothing to join

    SerialQueue queue("kobble.signals.power");
    pid_t worker = 0;
    bool current = false;
    queue.post([&] {
        worker = gettid();
        current = queue.isCurrent();
    });
    queue.drain();
    EXPECT_TRUE(current);
    EXPECT_FALSE(queue.isCurrent());
    EXPECT_EQ(threadsOfThisProcess(), before + 1);
    // Linux keeps at most 15 characters of a thread's name, so "kobble.signals.power" is cut after
    // its second dot.
    EXPECT_EQ(threadName(worker), "kobble.signals.");
}

// Several threads posting the first jobs at once still start one worker, and every job runs.
TEST(SerialQueue, FirstJobsPostedAtOnceShareOneWorker) {
    SerialQueue queue("test");
    std::mutex seen;
    std::set<std::thread::id> workers;
    int ran = 0;
    {
        // The posting threads are joined when this block ends, so all 8 × 50 = 400 jobs are in the
        // queue before drain() is called.
        std::vector<std::jthread> posters;
        for (int i = 0; i < 8; ++i) {
            posters.emplace_back([&] {
                for (int j = 0; j < 50; ++j) {
                    // A job may run after the loop that posted it has ended, so it may use the
                    // test's own variables but not i or j.
                    queue.post([&] {
                        const std::lock_guard guard(seen);
                        workers.insert(std::this_thread::get_id());
                        ++ran;
                    });
                }
            });
        }
    }
    queue.drain();
    EXPECT_EQ(ran, 400);
    EXPECT_EQ(workers.size(), 1u);
}

TEST(SerialQueue, AJobThatThrowsIsLoggedAndTheQueueGoesOn) {
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the previous one must be put back before lines goes
    // away. The queue is gone by the time lines is read.
    const LogSink previous = setLogSink([&](LogLevel level, std::string_view category, std::string_view message) {
        if (level == LogLevel::error) lines.push_back(std::string(category) + ": " + std::string(message));
    });
    bool after = false;
    {
        SerialQueue queue("saves");
        queue.post([] { throw std::runtime_error("invalid UTF-8"); });
        // An int has no what(), so this takes the other path and is logged with the fixed message.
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
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", (root / "home").c_str(), 1);

    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // The XDG rules have relative paths ignored, so the config folder falls back to .config under
    // HOME.
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(appDataFolder(), root / "data" / "Kobble");
    EXPECT_EQ(appConfigFolder(), root / "home" / ".config" / "Kobble");
    const auto perms = std::filesystem::status(root / "data" / "Kobble").permissions();
    // The folder exists by now because appDataFolder() made it, open to its owner alone (0700).
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "not-absolute", 1);
    // With no XDG variable and a HOME that isn't absolute there is nothing to build on, so the
    // result is empty.
    EXPECT_FALSE(appDataFolder());
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(root);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::core
