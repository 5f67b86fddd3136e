/*
 * Checks a source, opens an encoder from the loaded module and feeds it from two queues at once,
 * one for frames and one for sound. The two loops meet only in Pumps, where an error on either
 * side or a cancel makes both stop at their next step. The writer waits for both before it asks
 * why they ended, then finishes or abandons the file. The encoder is closed before a failed file
 * is removed.
 */
#include "platform/share/VideoWriter.hpp"

#include "core/executors/SerialQueue.hpp"
#include "platform/modules/LoadedModule.hpp"
#include "platform/share/VideoEncoderModule.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>

namespace kobble::platform::video {

namespace {

const Entry* encoderModule() {
    // Loaded at the first use, once per process. A failed load is kept too, so later videos fail
    // without another try.
    static const Entry* const loaded =
        loadModule<Entry>(KOBBLE_VIDEO_MODULE, entrySymbol, entryVersion, "videos");
    return loaded;
}

// What the two pumps share: the encoder and the first reason to stop, which ends both.
class Pumps {
public:
    Pumps(const Entry& entry, Encoder* encoder, const std::atomic<bool>& cancelled)
        : entry_(entry), encoder_(encoder), cancelled_(cancelled) {}

    bool going() const { return !stopped_.load() && !cancelled_.load(); }
    void stop(std::string why) {
        const std::lock_guard hold(lock_);
        // When both queues fail, the first reason is kept.
        if (!reason_) reason_ = std::move(why);
        stopped_.store(true);
    }
    std::optional<std::string> reason() const {
        const std::lock_guard hold(lock_);
        // An error wins over a cancel. A cancel that comes after the last frame but before this
        // call still ends in "Cancelled" and no file.
        if (reason_) return reason_;
        if (cancelled_.load()) return "Cancelled";
        return std::nullopt;
    }

    void frame(const QImage& picture, int index) {
        Failure failure{};
        if (!entry_.addFrame(encoder_, picture.constBits(), static_cast<int>(picture.bytesPerLine()), index,
                             &failure))
            stop(failure.text);
    }
    void sound(const float* samples, int count, std::int64_t first) {
        Failure failure{};
        if (!entry_.addSound(encoder_, samples, count, first, &failure)) stop(failure.text);
    }

private:
    const Entry& entry_;
    Encoder* encoder_;
    const std::atomic<bool>& cancelled_;
    mutable std::mutex lock_;
    std::optional<std::string> reason_;
    std::atomic<bool> stopped_ = false;
};

} // namespace

VideoWriter::VideoWriter(std::filesystem::path file, share::VideoSource& source, Progress progress)
    : file_(std::move(file)), source_(source), progress_(std::move(progress)) {}

std::expected<void, std::string> VideoWriter::run() {
    const Entry* entry = encoderModule();
    if (!entry) return std::unexpected("Videos cannot be written: the video module is missing");
    const QSize size = source_.videoSize();
    const int frames = source_.frameCount();
    const std::vector<float> mix = source_.mixedAudio();
    // Comes before the removal below, so a refused source leaves an existing file untouched.
    if (auto fits = share::checkVideoBounds(size, frames, mix.size()); !fits) return fits;

    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    Failure failure{};
    Encoder* encoder = entry->open(file_.c_str(), size.width(), size.height(), &failure);
    if (!encoder) return std::unexpected(std::string(failure.text));

    Pumps pumps(*entry, encoder, cancelled_);
    {
        core::SerialQueue video("kobble.clip.video");
        core::SerialQueue audio("kobble.clip.audio");
        video.post([&] {
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            try {
                for (int index = 0; index < frames && pumps.going(); ++index) {
                    source_.drawFrame(picture, index);
                    pumps.frame(picture, index);
                    // With 90 frames, frame 45 reports 45 / 90 x 0.95 = 0.475; the last 0.05 is
                    // left for finishing the file.
                    if (progress_ && index % framesPerReport == 0)
                        progress_(static_cast<double>(index) / std::max(frames, 1) * 0.95);
                }
            } catch (const std::exception& error) {
                pumps.stop(std::string("A frame could not be painted: ") + error.what());
            }
        });
        audio.post([&] {
            const auto total = static_cast<std::int64_t>(mix.size());
            // 10,000 samples go as 4,096 from 0, 4,096 from 4,096 and 1,808 from 8,192; an empty
            // mix adds nothing.
            for (std::int64_t first = 0; first < total && pumps.going(); first += samplesPerBuffer)
                pumps.sound(mix.data() + first,
                            static_cast<int>(std::min<std::int64_t>(samplesPerBuffer, total - first)), first);
        });
        // Both jobs use this function's locals by reference, and the encoder must not be finished
        // while either still adds to it.
        video.drain();
        audio.drain();
    }

    std::optional<std::string> reason = pumps.reason();
    // Skipped after an error or a cancel, while close runs either way.
    if (!reason && !entry->finish(encoder, &failure)) reason = failure.text;
    entry->close(encoder);
    if (reason) {
        std::filesystem::remove(file_, ignored);
        return std::unexpected(std::move(*reason));
    }
    if (progress_) progress_(1.0);
    return {};
}

std::expected<void, std::string> writeVideo(share::VideoSource& source, const std::filesystem::path& file,
                                            VideoWriter::Progress progress) {
    // The writer is a temporary that no one else can reach, so this call cannot be cancelled.
    return VideoWriter(file, source, std::move(progress)).run();
}

} // namespace kobble::platform::video
