#pragma once

#include "platform/x11/overlay/SharedImage.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kobble::platform {

// The pixels of one overlay window: an ARGB image as large as the window in device pixels, which
// the caller paints on and whose changed parts it sends. The image lives in memory shared with
// the server when it can, else the parts go through the socket; so do small parts between rare
// frames, for which the server then owes no report of having read them (a report would wake the
// program again after a frame at rest). While frames follow each other the program wakes for them
// anyway, and copies through the socket cost both sides more than the report. The window's
// background must be transparent: the server clears the window by itself, and only drawn parts
// ever travel. Nothing is flushed here.
class OverlayCanvas {
public:
    // `shareMemory` false sends every part through the socket.
    OverlayCanvas(XcbConnection& connection, std::uint32_t window, std::uint8_t depth, bool shareMemory = true);
    ~OverlayCanvas();
    OverlayCanvas(const OverlayCanvas&) = delete;
    OverlayCanvas& operator=(const OverlayCanvas&) = delete;

    // A clear image of this size, and the window cleared to match.
    void reset(QSize pixels);
    // The image, once the server is done reading it.
    QImage& image();
    // How soon the next frame comes: at rest, or at the pace of moving pictures.
    enum class Frames { rare, following };
    // Sends the `dirty` pixels to the window: rectangles that may overlap.
    void present(std::span<const QRect> dirty, Frames frames = Frames::rare);
    void present(const QRect& dirty, Frames frames = Frames::rare) { present(std::span(&dirty, 1), frames); }
    // Sends again every part sent since the reset (and maybe more of the image): what a window
    // whose contents were lost needs, the rest being its clear background.
    void presentDrawn() { present(drawn_); }
    // In device pixels; empty before the first reset.
    QSize size() const { return shared_ ? shared_->image().size() : plain_.size(); }
    // Gives back to the system the memory of the image's pages outside `covered`, which the
    // caller knows to be transparent there (the image reads so afterwards): pets that wandered
    // over the whole monitor would otherwise keep a whole monitor's pixels resident. Answers the
    // bytes given back; none while the server may still be reading the image. Only the rows
    // presented since the last call are looked at: whatever is drawn on the image is presented.
    std::size_t releaseOutside(const QRegion& covered);
    // An event from the connection: the server may report that it read the image.
    void takeEvent(const xcb_generic_event_t& event);
    bool shared() const { return shared_ != nullptr; }
    // Whether the server may still be reading the shared image.
    bool serverReading() const { return shared_ && shared_->busy(); }
    // Parts of at most this many pixels in all travel through the socket between rare frames.
    static constexpr qint64 smallPart = 256 * 256;

private:
    void putRows(const QImage& from, const QRect& rect);

    XcbConnection& connection_;
    std::uint32_t window_;
    std::uint8_t depth_;
    bool shareMemory_;
    std::uint32_t gc_;
    std::unique_ptr<SharedImage> shared_;
    QImage plain_;                   // without shared memory
    QRect drawn_;                    // holds every part sent since the reset
    QRect unreleased_;               // holds every part sent since the last release
    std::vector<std::uint8_t> rows_; // a rectangle's rows, packed for the request
};

} // namespace kobble::platform
