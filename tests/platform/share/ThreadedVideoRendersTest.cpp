/*
 * Tests that video renders run off the main thread while their callbacks arrive through the main
 * queue. The test plays the main thread: it waits until the worker has posted enough jobs, then
 * runs them itself and looks at what the callbacks recorded. Since nothing runs between those two
 * steps, it can also drop a render whose reports are already queued.
 */
#include "platform/share/ThreadedVideoRenders.hpp"

#include "core/Uuid.hpp"
#include "core/fixtures/RemoveFolder.hpp"

#include <QColor>
#include <QImage>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace kobble::platform::video {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// The main thread's queue, run by the test: a post wakes a test waiting for it.
struct WaitingMainQueue final : core::MainQueue {
    // Guards the queue, which the worker fills while the test waits on it.
    std::mutex lock;
    std::condition_variable posted;
    std::deque<std::function<void()>> jobs;

    void post(std::function<void()> job) override {
        {
            const std::lock_guard hold(lock);
            jobs.push_back(std::move(job));
        }
        // Notified after the lock is released, so a woken waiter need not block on it again.
        posted.notify_all();
    }
    // Whether `count` jobs wait, within a minute.
    bool waitFor(std::size_t count) {
        std::unique_lock hold(lock);
        // The predicate looks at the queue itself, so posts made before the wait began count too.
        return posted.wait_for(hold, std::chrono::minutes(1), [&] { return jobs.size() >= count; });
    }
    void runAll() {
        std::deque<std::function<void()>> taken;
        {
            const std::lock_guard hold(lock);
            // Jobs run from a private copy with the lock released. A job that posts again would
            // otherwise deadlock on the mutex; here its post waits for the next run.
            taken.swap(jobs);
        }
        for (auto& job : taken)
            job();
    }
};

struct Grey final : share::VideoSource {
    QSize size;
    int frames;
    Grey(QSize size, int frames) : size(size), frames(frames) {}
    QSize videoSize() const override { return size; }
    int frameCount() const override { return frames; }
    // The frame number is the grey level, so it has to stay within 0 to 255; the 31 frames used
    // here end at 30.
    void drawFrame(QImage& picture, int frame) override { picture.fill(QColor(frame, frame, frame)); }
    std::vector<float> mixedAudio() const override { return std::vector<float>(4410, 0.0f); }
};

struct Folder {
    fs::path path = fs::temp_directory_path() / ("kobble-renders-" + core::Uuid::random().text());
    Folder() { fs::create_directories(path); }
    ~Folder() { kobble::test::removeFolder(path); }
};

// Filled by the callbacks while the test runs the queue. They hold it by reference, so it must
// outlive the job.
struct Heard {
    std::vector<double> progress;
    std::vector<std::expected<void, std::string>> ends;
    std::vector<std::thread::id> threads;
};

// Keep the returned job: once it is destroyed, its callbacks are no longer heard.
std::unique_ptr<app::VideoRenders::Job> started(ThreadedVideoRenders& videos, QSize size,
                                                const fs::path& file, Heard& heard) {
    return videos.start(
        std::make_shared<Grey>(size, 31), file,
        [&heard](double fraction) {
            heard.progress.push_back(fraction);
            heard.threads.push_back(std::this_thread::get_id());
        },
        [&heard](std::expected<void, std::string> written) {
            heard.ends.push_back(std::move(written));
            heard.threads.push_back(std::this_thread::get_id());
        });
}

TEST(ThreadedVideoRenders, WritesOffTheMainThreadAndAnswersOnItsQueue) {
    const Folder folder;
    WaitingMainQueue main;
    ThreadedVideoRenders videos(main);
    Heard heard;
    const fs::path file = folder.path / "clip.mp4";
    const auto job = started(videos, QSize(64, 64), file, heard);
    // 0, frames 15 and 30, 1.0, then the end.
    ASSERT_TRUE(main.waitFor(5));
    EXPECT_TRUE(heard.progress.empty()) << "nothing is heard before the main queue runs";
    main.runAll();
    ASSERT_EQ(heard.progress.size(), 4u);
    EXPECT_DOUBLE_EQ(heard.progress.front(), 0.0);
    EXPECT_DOUBLE_EQ(heard.progress.back(), 1.0);
    ASSERT_EQ(heard.ends.size(), 1u);
    EXPECT_TRUE(heard.ends[0]) << heard.ends[0].error();
    for (const auto thread : heard.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_GT(fs::file_size(file), 0u);
}

TEST(ThreadedVideoRenders, AWriterErrorEndsTheJobAndAGoneJobIsNotHeard) {
    const Folder folder;
    WaitingMainQueue main;
    ThreadedVideoRenders videos(main);
    Heard refused;
    // Larger than any video may be.
    const auto tooLarge = started(videos, QSize(4000, 4000), folder.path / "large.mp4", refused);
    // One post is enough to wait for, because the size is refused before a progress report and the
    // end comes first.
    ASSERT_TRUE(main.waitFor(1));
    main.runAll();
    ASSERT_EQ(refused.ends.size(), 1u);
    EXPECT_FALSE(refused.ends[0]);
    EXPECT_FALSE(fs::exists(folder.path / "large.mp4"));

    Heard gone;
    auto job = started(videos, QSize(64, 64), folder.path / "gone.mp4", gone);
    // All five posts are queued before the job goes, so dropping it must silence reports already
    // waiting, not just stop the painting.
    ASSERT_TRUE(main.waitFor(5));
    job.reset();
    main.runAll();
    EXPECT_TRUE(gone.progress.empty());
    EXPECT_TRUE(gone.ends.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::video
