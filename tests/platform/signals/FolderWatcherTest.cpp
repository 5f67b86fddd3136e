/*
 * Runs a FolderWatcher over a real temporary folder while a hand-moved clock supplies its time, so
 * settling takes no real seconds. The rig owns folder, clock, queue and watcher, and the arrivals
 * object given to the watcher writes its reports back into the rig under the rig's lock. A test
 * changes the folder, advances the clock and compares the lists. Folder events still come from the
 * system in real time, so tests wait for a booking or a report before they rely on the watcher
 * having seen a change.
 */
#include "platform/signals/files/FolderWatcher.hpp"
#include "core/fixtures/Patience.hpp"

#include "core/executors/SerialQueue.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

struct WatchRig;

// Takes every file but a ".skip" one, and keeps what the watcher told in the rig.
class RigArrivals final : public FolderArrivals {
public:
    explicit RigArrivals(WatchRig& rig) : rig_(rig) {}

    bool accepts(const fs::path& file) const override { return file.extension() != ".skip"; }
    void ready(const fs::path& file, std::int64_t bytes) override;
    void partials(int active) override;

private:
    // A plain reference, so the rig has to outlive the watcher that owns this object.
    WatchRig& rig_;
};

// Member order matters: folder is built from dir, and watcher comes last so that the rig lets go
// of it before the lists, lock, queue and clock it reports through are destroyed.
struct WatchRig {
    QTemporaryDir dir;
    fs::path folder{dir.path().toStdString()};
    test::ManualTimerClock clock;
    core::SerialQueue queue{"folder-test"};
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::int64_t>> ready;
    std::vector<int> partials;
    std::shared_ptr<FolderWatcher> watcher;

    void watch(double stableFor, bool countPartials = false) {
        watcher = FolderWatcher::make(queue, clock,
                                      {.folder = folder,
                                       .stableFor = stableFor,
                                       .arrivals = std::make_unique<RigArrivals>(*this),
                                       .countsPartials = countPartials});
        ASSERT_TRUE(watcher->start());
    }
    // A file that appears whole, as a finished save does, by a rename into the folder.
    void arrive(const std::string& name, std::size_t bytes) const {
        // The bytes go in under a dot name, which the watcher ignores, and the rename then shows
        // the real name at its full size. The temporary stream closes at the end of its statement,
        // so everything is on disk before the rename.
        const fs::path hidden = folder / (".incoming-" + name);
        std::ofstream(hidden) << std::string(bytes, 'x');
        fs::rename(hidden, folder / name);
    }
    void append(const std::string& name, std::size_t bytes) const {
        std::ofstream(folder / name, std::ios::app) << std::string(bytes, 'y');
    }
    void advance(double seconds) {
        clock.advance(seconds);
        // Drained after the clock moves, so that work the due timers put on the queue has finished
        // before the caller reads the lists.
        queue.drain();
    }
    // Moves the clock a second at a time until `done` holds, for work that waits on inotify.
    template <class Done>
    bool advanceUntil(Done done) {
        // The limit is ten real seconds, while each turn moves the watcher's clock by one second.
        // A busy machine thus gets time to deliver its folder events.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            advance(1);
            // Taken only after advance returns, because reports made while the queue drains need
            // this same lock. The condition runs with it held, so it must read rig.ready directly:
            // reported() would lock the mutex a second time.
            std::lock_guard guard(lock);
            if (done()) return true;
        }
        return false;
    }
    // Waits without moving the clock, for a report that a folder event brings.
    template <class Done>
    bool waitFor(Done done) {
        std::unique_lock guard(lock);
        // The condition is checked before the first sleep, so a report that came before this call
        // is not missed.
        return changed.wait_for(guard, kobble::test::patienceTime, done);
    }
    std::vector<std::pair<std::string, std::int64_t>> reported() {
        // Hands out a copy made under the lock, which the caller can compare without holding it.
        std::lock_guard guard(lock);
        return ready;
    }
};

void RigArrivals::ready(const fs::path& file, std::int64_t bytes) {
    std::lock_guard guard(rig_.lock);
    rig_.ready.emplace_back(file.filename().string(), bytes);
    rig_.changed.notify_all();
}

void RigArrivals::partials(int active) {
    std::lock_guard guard(rig_.lock);
    rig_.partials.push_back(active);
    rig_.changed.notify_all();
}

TEST(FolderWatcher, AFileWrittenInPartsSettlesOnceWithItsFinalSize) {
    WatchRig rig;
    // Present before the watch begins, so it belongs to the background and is not an arrival.
    rig.arrive("old.txt", 3);
    rig.watch(2);
    rig.arrive("report.pdf", 100);
    ASSERT_TRUE(rig.clock.waitForBooking()); // the folder's scan saw it and polls
    rig.advance(1);
    // With a stable time of 2, second 1 still finds 100 bytes, second 2 finds 150 and restarts the
    // wait, second 3 is one short, and second 4 reports 150.
    rig.append("report.pdf", 50); // still being written: the wait starts again
    rig.advance(1);
    rig.advance(1);
    EXPECT_TRUE(rig.reported().empty());
    rig.advance(1);
    EXPECT_EQ(rig.reported(), (std::vector<std::pair<std::string, std::int64_t>>{{"report.pdf", 150}}));

    // Neither a file from before the watch nor one already reported comes back when it grows, even
    // after 30 seconds, fifteen times the stable time.
    rig.append("old.txt", 10);
    rig.append("report.pdf", 10);
    rig.advance(30);
    EXPECT_EQ(rig.reported().size(), 1u);
    EXPECT_EQ(rig.clock.waiting(), 0u) << "a settled folder is not polled";
}

TEST(FolderWatcher, HiddenRefusedVanishedAndReturningNamesAreNeverReported) {
    WatchRig rig;
    rig.watch(2);
    rig.arrive("gone.txt", 5);
    rig.arrive("a.txt", 1);
    rig.arrive("b.skip", 1);
    std::ofstream(rig.folder / ".hidden") << "x";
    ASSERT_TRUE(rig.clock.waitForBooking());
    // The clock has not moved since the files appeared, so this one cannot have settled before it
    // goes.
    fs::remove(rig.folder / "gone.txt");
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.ready.empty(); }));
    // More than twice the stable time, so that a wrongly accepted name would have settled and
    // shown up in the list.
    rig.advance(5);
    EXPECT_EQ(rig.reported(), (std::vector<std::pair<std::string, std::int64_t>>{{"a.txt", 1}}));

    // The same name again, while the watcher lives, is old news; a new name is not.
    fs::remove(rig.folder / "a.txt");
    rig.arrive("a.txt", 7);
    rig.arrive("c.txt", 0); // empty files settle too
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.ready.size() == 2; }));
    rig.advance(5);
    EXPECT_EQ(rig.reported(), (std::vector<std::pair<std::string, std::int64_t>>{{"a.txt", 1}, {"c.txt", 0}}));
}

TEST(FolderWatcher, PartialDownloadsCountWhileTheyGrowAndTheFinishedFileSettles) {
    WatchRig rig;
    rig.arrive("before.part", 10);
    rig.watch(2, true);
    rig.arrive("report.pdf.crdownload", 10);
    // The clock stands still here, so the first count has to come from the folder event and not
    // from a timer.
    ASSERT_TRUE(rig.waitFor([&] { return !rig.partials.empty(); }));
    {
        std::lock_guard guard(rig.lock);
        EXPECT_EQ(rig.partials, std::vector<int>{1}) << "only the new partial is active";
    }
    rig.append("before.part", 5); // grows: now it counts too
    rig.advance(1);
    // Now second 60. The new download has been still for 60 seconds and stops counting, while
    // before.part was seen to grow at second 1 and has been still for only 59.
    rig.advance(59);
    {
        std::lock_guard guard(rig.lock);
        EXPECT_EQ(rig.partials, (std::vector<int>{1, 2, 1})) << "the stalled one drops out after a minute";
    }
    fs::rename(rig.folder / "report.pdf.crdownload", rig.folder / "report.pdf");
    ASSERT_TRUE(rig.advanceUntil([&] { return !rig.ready.empty(); }));
    EXPECT_EQ(rig.reported(), (std::vector<std::pair<std::string, std::int64_t>>{{"report.pdf", 10}}));
    // Locked after the last reported() call, which takes the same mutex. The final count is 0
    // because the rename removed one partial, and settling took the clock past second 61, when
    // before.part stalls too.
    std::lock_guard guard(rig.lock);
    EXPECT_EQ(rig.partials.back(), 0);
}

TEST(FolderWatcher, ABundleCountsWhatItHoldsAtItsTopLevel) {
    QTemporaryDir dir;
    const fs::path bundle = fs::path(dir.path().toStdString()) / "Tool.app";
    fs::create_directories(bundle / "deep");
    std::ofstream(bundle / "a") << std::string(10, 'a');
    std::ofstream(bundle / ".b") << std::string(5, 'b');
    std::ofstream(bundle / "deep" / "c") << std::string(100, 'c');
    // 10 bytes of a plus 5 of the hidden .b; the 100 bytes inside deep are left out.
    EXPECT_EQ(FolderWatcher::size(bundle), 15);
    EXPECT_EQ(FolderWatcher::size(bundle / "a"), 10);
    EXPECT_EQ(FolderWatcher::size(bundle / "missing"), 0);
}

TEST(FolderWatcher, AMissingFolderCannotBeWatched) {
    core::SerialQueue queue("folder-missing");
    test::ManualTimerClock clock;
    auto watcher = FolderWatcher::make(queue, clock, {.folder = "/nonexistent/kobble", .stableFor = 2});
    // The failure shows at start and not at make, which still hands back a watcher to ask.
    EXPECT_FALSE(watcher->start());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
