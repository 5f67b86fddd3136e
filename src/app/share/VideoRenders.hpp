#pragma once

#include "share/VideoSource.hpp"

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kobble::app {

// Writes the share sheets' videos off the main thread, one job per video, and answers on the
// main thread. Main thread only.
class VideoRenders {
public:
    // The fraction of the video made; main thread.
    using Progress = std::function<void(double)>;
    // Once, on the main thread, unless the job went first: the file is there only on success.
    using Done = std::function<void(std::expected<void, std::string>)>;

    // One video being written. Going away cancels it: the partial file is removed, and neither
    // its progress nor its end is heard.
    class Job {
    public:
        virtual ~Job();
    };

    virtual ~VideoRenders();
    // The job holds `source` until it ends.
    virtual std::unique_ptr<Job> start(std::shared_ptr<share::VideoSource> source, std::filesystem::path file,
                                       Progress progress, Done done) = 0;
};

} // namespace kobble::app
