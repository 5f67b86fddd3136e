/*
 * Runs one VideoWriter per job on a new thread and posts its progress and result to the main
 * queue. Each posted call carries the job's shared alive flag and checks it before it touches a
 * handler, so destroying the job silences whatever is still queued. That destruction blocks the
 * main thread until the writer has stopped.
 */
#include "platform/share/ThreadedVideoRenders.hpp"

#include "platform/share/VideoWriter.hpp"

#include <thread>

namespace kobble::platform::video {
namespace {

class ThreadedJob final : public app::VideoRenders::Job {
public:
    ThreadedJob(core::MainQueue& main, std::shared_ptr<share::VideoSource> source, std::filesystem::path file,
                app::VideoRenders::Progress progress, app::VideoRenders::Done done)
        : source_(std::move(source)),
          writer_(std::move(file), *source_,
                  [&main, alive = alive_, progress = std::move(progress)](double fraction) {
                      main.post([alive, progress, fraction] {
                          if (*alive && progress) progress(fraction);
                      });
                  }),
          thread_([this, &main, alive = alive_, done = std::move(done)] {
              auto written = writer_.run();
              main.post([alive, done, written = std::move(written)] {
                  if (*alive && done) done(written);
              });
          }) {}

    // On the main thread, as are the posted answers: once gone, none of them runs.
    ~ThreadedJob() override {
        *alive_ = false;
        // Asked before the join, which would otherwise wait for the whole video.
        writer_.cancel();
        thread_.join();
    }

private:
    // Shared with the posted calls, which can outlive the job. A plain bool is enough because it
    // is read and changed on the main thread only.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<share::VideoSource> source_;
    VideoWriter writer_;
    std::thread thread_; // last: started once the rest is made
};

} // namespace

ThreadedVideoRenders::~ThreadedVideoRenders() = default;

std::unique_ptr<app::VideoRenders::Job>
ThreadedVideoRenders::start(std::shared_ptr<share::VideoSource> source, std::filesystem::path file,
                            Progress progress, Done done) {
    return std::make_unique<ThreadedJob>(main_, std::move(source), std::move(file), std::move(progress),
                                         std::move(done));
}

} // namespace kobble::platform::video
