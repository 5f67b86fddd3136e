#pragma once

#include "platform/wayland/BufferTurns.hpp"
#include "platform/wayland/ShmBuffer.hpp"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>
#include <memory>

struct wl_subsurface;
struct wl_surface;
struct wp_viewport;

namespace kobble::platform {

class WaylandClient;

// One piece of a layer overlay: a subsurface of its layer surface that shows one rectangle of the
// overlay's picture, in two buffers taken in turn. What it is given waits for the layer surface's
// next commit, which shows every piece's change at once. Where the compositor crops surfaces, the
// buffers are larger than the rectangle and cropped to it, so that a pet whose picture changes its
// size by a few pixels keeps its buffers, which the compositor has taken in already.
class LayerPiece {
public:
    LayerPiece(WaylandClient& client, wl_surface* parent, int scale);
    ~LayerPiece();
    LayerPiece(const LayerPiece&) = delete;
    LayerPiece& operator=(const LayerPiece&) = delete;

    wl_surface* surface() const { return surface_; }
    // Where it stands on the output, in logical pixels; empty while it shows nothing.
    const QRect& rect() const { return rect_; }
    // Its top left as last shown, which the pointer's coordinates on its surface start from.
    QPoint origin() const { return origin_; }

    // Whether it can stand on `rect` showing `changed` of `image` (device pixels of the whole
    // picture): false while both of its buffers are the compositor's.
    bool ready(const QRect& rect, const QRegion& changed) const;
    // Stands on `rect` (logical pixels; empty: shows nothing) showing the picture there, of which
    // `changed` (device pixels) is all that changed where it stood before; it takes the clicks in
    // `clickable` (logical pixels of the output). Answers the device pixels of the output the
    // compositor draws again, and counts the buffer pixels it damaged and the buffers it made.
    QRegion show(const QRect& rect, const QImage& image, const QRegion& changed, const QRegion& clickable,
                 std::uint64_t& damagedPixels, std::uint64_t& buffersMade);
    // The picture was made anew: whatever the buffers hold is out of date.
    void forgetPicture();

private:
    QRect deviceRect(const QRect& rect) const { return QRect(rect.topLeft() * scale_, rect.size() * scale_); }
    // Whether its buffers still hold what it showed, standing on `rect`: it keeps its top left, and
    // its size or a crop.
    bool keeps(const QRect& rect) const;
    // The part of `changed` it must copy to stand on `rect`: all of it where it moves or was cleared,
    // and what it newly covers where it grows from the same corner.
    QRegion toCopy(const QRect& rect, const QRegion& changed) const;
    // Shows the part of its buffer that `rect` takes, where the compositor crops.
    void crop(const QRect& rect);
    // The device pixels of the buffers `rect` takes.
    QSize bufferSize(const QRect& rect) const;
    // Whether `buffer` may show `rect`, or another one of its size must be made.
    bool fits(const ShmBuffer& buffer, const QRect& rect) const;
    // A buffer the compositor does not hold, or none yet, for `rect`; buffers.size() when none is.
    std::size_t freeBuffer(const QRect& rect) const;

    WaylandClient& client_;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    wp_viewport* crop_ = nullptr; // none where the compositor crops no surfaces
    int scale_;
    QRect rect_;
    QPoint origin_;
    QRegion input_; // on its surface, as last set
    std::array<std::unique_ptr<ShmBuffer>, BufferTurns::count> buffers_;
    BufferTurns turns_;
    bool whole_ = true; // the buffers know nothing of the picture where it stands
};

} // namespace kobble::platform
