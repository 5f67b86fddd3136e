#pragma once

#include "app/share/VideoRenders.hpp"
#include "core/executors/MainQueue.hpp"

namespace kobble::platform::video {

// Each video written by a `VideoWriter` on a thread of its own, whose frames and sound go through
// the writer's two queues; progress and the end are posted to `main`.
class ThreadedVideoRenders final : public app::VideoRenders {
public:
    explicit ThreadedVideoRenders(core::MainQueue& main) : main_(main) {}
    ~ThreadedVideoRenders() override;

    std::unique_ptr<Job> start(std::shared_ptr<share::VideoSource> source, std::filesystem::path file,
                               Progress progress, Done done) override;

private:
    core::MainQueue& main_;
};

} // namespace kobble::platform::video
