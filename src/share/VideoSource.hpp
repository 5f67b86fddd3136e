#pragma once

#include <QImage>
#include <QSize>
#include <expected>
#include <string>
#include <vector>

namespace kobble::share {

// Anything written as a video: its picture size, its frames (frame n is shown at n/30 s) and its
// whole sound track (mono samples at 44,100 Hz in -1...1).
class VideoSource {
public:
    static constexpr int framesPerSecond = 30;
    static constexpr int sampleRate = 44'100;
    // The longest and largest video any source may ask for: 20 s, at most the vertical story size.
    static constexpr int maxFrames = 600;
    static constexpr QSize maxSize{1080, 1920};
    static constexpr int maxSamples = maxFrames / framesPerSecond * sampleRate;

    virtual ~VideoSource();

    // Whole pixels, both even.
    virtual QSize videoSize() const = 0;
    virtual int frameCount() const = 0;
    // Paints every pixel of frame `frame` into `picture` (videoSize, premultiplied ARGB32; the
    // writer does not clear it). Called once per frame, in increasing order, on the video queue.
    virtual void drawFrame(QImage& picture, int frame) = 0;
    // Called once, before anything is painted.
    virtual std::vector<float> mixedAudio() const = 0;
};

// Whether a video of `size`, `frames` and `samples` may be written: even sides from 2 up to
// maxSize, at most maxFrames frames and maxSamples samples; else why not, in the user's words.
std::expected<void, std::string> checkVideoBounds(QSize size, int frames, std::size_t samples);

} // namespace kobble::share
