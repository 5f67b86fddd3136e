#pragma once

#include <QImage>
#include <QSize>
#include <vector>

namespace kobble::platform::video {

// Anything written as a video: its picture size, its frames (frame n is shown at n/30 s) and its
// whole sound track (mono samples at 44,100 Hz in -1...1).
class VideoSource {
public:
    virtual ~VideoSource() = default;

    // Whole pixels, both even.
    virtual QSize videoSize() const = 0;
    virtual int frameCount() const = 0;
    // Paints every pixel of frame `frame` into `picture` (videoSize, premultiplied ARGB32; the
    // writer does not clear it). Called once per frame, in increasing order, on the video queue.
    virtual void drawFrame(QImage& picture, int frame) = 0;
    // Called once, before anything is painted.
    virtual std::vector<float> mixedAudio() const = 0;
};

} // namespace kobble::platform::video
