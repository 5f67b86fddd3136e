#pragma once

#include "platform/x11/overlay/SharedRing.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRegion>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kobble::platform {

// The pixels of one overlay window: an ARGB image as large as the window in device pixels, which
// the caller paints on and whose changed parts it sends. While frames follow each other the parts
// travel through memory shared with the server when it can (`SharedRing`); between rare frames,
// small parts go through the socket, so the shared memory can be given back while the stage rests
// (`rest`). Without shared memory, and for parts larger than it holds, they go through the socket.
// The window's background must be transparent: the server clears the window by itself, and only
// drawn parts ever travel. Nothing is flushed here.
class OverlayCanvas {
public:
    // `shareMemory` false sends every part through the socket.
    OverlayCanvas(XcbConnection& connection, std::uint32_t window, std::uint8_t depth, bool shareMemory = true);
    ~OverlayCanvas();
    OverlayCanvas(const OverlayCanvas&) = delete;
    OverlayCanvas& operator=(const OverlayCanvas&) = delete;

    // A clear image of this size, and the window cleared to match.
    void reset(QSize pixels);
    QImage& image() { return image_; }
    // How soon the next frame comes: at rest, or at the pace of moving pictures.
    enum class Frames { rare, following };
    // Sends the `dirty` pixels to the window: rectangles that may overlap.
    void present(std::span<const QRect> dirty, Frames frames = Frames::rare);
    void present(const QRect& dirty, Frames frames = Frames::rare) { present(std::span(&dirty, 1), frames); }
    // A window showing a box of the image, its top left there.
    struct Shown {
        std::uint32_t window;
        QRect box;
    };
    // From now on the image shows in these windows rather than in the canvas's own; none: in its own.
    void showIn(std::vector<Shown> windows) { shownIn_ = std::move(windows); }
    // Frames have stopped following each other: the shared memory, and what packed parts for the
    // socket, go back to the system.
    void rest();
    // Sends again every part sent since the reset (and maybe more of the image): what a window
    // whose contents were lost needs, the rest being its clear background.
    void presentDrawn() { present(drawn_); }
    // In device pixels; empty before the first reset.
    QSize size() const { return image_.size(); }
    // Gives back to the system the memory of the image's pages outside `covered`, which the
    // caller knows to be transparent there (the image reads so afterwards): pets that wandered
    // over the whole monitor would otherwise keep a whole monitor's pixels resident. Answers the
    // bytes given back. Only the rows presented since the last call are looked at: whatever is
    // drawn on the image is presented.
    std::size_t releaseOutside(const QRegion& covered);
    // An event from the connection: the server may say it read shared memory.
    void takeEvent(const xcb_generic_event_t& event);
    bool shared() const { return ring_ != nullptr; }
    // Whether the server still owes word of having read shared memory.
    bool owed() const { return ring_ && ring_->owed(); }
    // Parts of at most this many pixels in all travel through the socket between rare frames.
    static constexpr qint64 smallPart = 256 * 256;
    // The most the canvas holds to pack parts that go through the socket; a row of the widest
    // window the server allows (65,535 pixels) fits.
    static constexpr std::size_t rowsHeld = 256 * 1024;

private:
    // The pixels of `rect` to `window` at `to`.
    void send(std::uint32_t window, const QRect& rect, QPoint to, bool shared);
    void putRows(std::uint32_t window, const QRect& rect, QPoint to);
    // Gives the packing buffer's memory back.
    void dropRows();

    XcbConnection& connection_;
    std::uint32_t window_;
    std::uint8_t depth_;
    std::uint32_t gc_;
    std::unique_ptr<SharedRing> ring_;
    QImage image_;
    QRect drawn_;                    // holds every part sent since the reset
    QRect unreleased_;               // holds every part sent since the last release
    std::vector<std::uint8_t> rows_; // a rectangle's rows, packed for the request
    std::vector<Shown> shownIn_;
};

} // namespace kobble::platform
