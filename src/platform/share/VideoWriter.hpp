#pragma once

#include "share/VideoSource.hpp"

#include <atomic>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>

namespace kobble::platform::video {

// Writes one source into one MPEG-4 file: H.264 at 30 frames a second, mono AAC at 44,100 Hz.
// Frames are painted one at a time on the queue "kobble.clip.video" while the sound goes in
// 4,096-sample buffers on "kobble.clip.audio". An encoder error, a full disk or a cancel ends both
// and removes the partial file: the file is there only when `run` answers success.
class VideoWriter {
public:
    // Called with 0 and then every 15th frame with frame / frames x 0.95 from the video queue,
    // and with 1.0 from the caller's thread once the file is complete.
    using Progress = std::function<void(double)>;

    static constexpr int samplesPerBuffer = 4096;
    static constexpr int framesPerReport = 15;

    VideoWriter(std::filesystem::path file, share::VideoSource& source, Progress progress = {});

    // Writes the whole file, blocking the calling thread (never the main one) until it is complete
    // or has failed. Used once. Whatever was at the path is replaced. A source beyond the bounds of
    // `share::checkVideoBounds` is refused before anything is painted or written.
    std::expected<void, std::string> run();
    // From any thread: the running `run` stops soon and answers "Cancelled".
    void cancel() { cancelled_.store(true); }

private:
    std::filesystem::path file_;
    share::VideoSource& source_;
    Progress progress_;
    std::atomic<bool> cancelled_ = false;
};

// Writes `source` to `file` (see VideoWriter).
std::expected<void, std::string> writeVideo(share::VideoSource& source, const std::filesystem::path& file,
                                            VideoWriter::Progress progress = {});

} // namespace kobble::platform::video
