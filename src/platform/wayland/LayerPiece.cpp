#include "platform/wayland/LayerPiece.hpp"

#include "platform/wayland/WaylandClient.hpp"

#include "viewporter-client-protocol.h"

#include <wayland-client.h>

namespace kobble::platform {

namespace {

// Cropped buffers are made this many logical pixels a side at a time.
constexpr int bufferStep = 64;

int roundedUp(int length) { return (length + bufferStep - 1) / bufferStep * bufferStep; }

std::int64_t areaOf(QSize size) { return std::int64_t(size.width()) * size.height(); }

} // namespace

LayerPiece::LayerPiece(WaylandClient& client, wl_surface* parent, int scale) : client_(client), scale_(scale) {
    surface_ = wl_compositor_create_surface(client.compositor());
    // Synchronized, as subsurfaces start: its changes show with the layer surface's commit.
    subsurface_ = wl_subcompositor_get_subsurface(client.subcompositor(), surface_, parent);
    wl_surface_set_buffer_scale(surface_, scale_);
    if (client.viewporter()) crop_ = wp_viewporter_get_viewport(client.viewporter(), surface_);
    // No region at all would take every click on it.
    client_.setInputRegion(surface_, input_);
}

LayerPiece::~LayerPiece() {
    if (crop_) wp_viewport_destroy(crop_);
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
}

bool LayerPiece::keeps(const QRect& rect) const {
    // Uncropped, a buffer is the surface's size: another size is another buffer.
    return !whole_ && rect.topLeft() == rect_.topLeft() && (crop_ || rect.size() == rect_.size());
}

QRegion LayerPiece::toCopy(const QRect& rect, const QRegion& changed) const {
    const QRect device = deviceRect(rect);
    if (!keeps(rect)) return QRegion(QRect(QPoint(), device.size()));
    // Grown from the same corner, the buffers still hold what it showed: only what changed there
    // and what it did not reach before.
    return ((changed & device) + (QRegion(device) - deviceRect(rect_))).translated(-device.topLeft());
}

QSize LayerPiece::bufferSize(const QRect& rect) const {
    if (!crop_) return rect.size() * scale_;
    return QSize(roundedUp(rect.width()), roundedUp(rect.height())) * scale_;
}

bool LayerPiece::fits(const ShmBuffer& buffer, const QRect& rect) const {
    const QSize has = buffer.size(), needs = rect.size() * scale_;
    if (!crop_) return has == needs;
    // Far larger than needed, it is made again smaller: the compositor would hold its memory.
    return has.width() >= needs.width() && has.height() >= needs.height() &&
           areaOf(has) <= 4 * areaOf(bufferSize(rect));
}

std::size_t LayerPiece::freeBuffer(const QRect& rect) const {
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        const auto& buffer = buffers_[i];
        if (!buffer || !fits(*buffer, rect) || !buffer->busy()) return i;
    }
    return buffers_.size();
}

bool LayerPiece::ready(const QRect& rect, const QRegion& changed) const {
    return rect.isEmpty() || toCopy(rect, changed).isEmpty() || freeBuffer(rect) < buffers_.size();
}

QRegion LayerPiece::show(const QRect& rect, const QImage& image, const QRegion& changed, const QRegion& clickable,
                         std::uint64_t& damagedPixels, std::uint64_t& buffersMade) {
    QRegion redrawn;
    if (rect.isEmpty()) {
        if (rect_.isEmpty()) return redrawn;
        redrawn = deviceRect(rect_);
        rect_ = QRect();
        wl_surface_attach(surface_, nullptr, 0, 0);
        wl_surface_commit(surface_);
        // Its memory goes back while it shows nothing; a later place may want another size.
        for (auto& buffer : buffers_) buffer.reset();
        whole_ = true;
        return redrawn;
    }
    const QRect device = deviceRect(rect);
    QRegion copied = toCopy(rect, changed);
    bool committing = false;
    if (!copied.isEmpty()) {
        const std::size_t turn = freeBuffer(rect);
        auto& buffer = buffers_[turn];
        if (buffer && !fits(*buffer, rect)) {
            // Too small now, or far too large: neither buffer is of use any more.
            for (auto& other : buffers_) other.reset();
            turns_.reset();
            copied = QRect(QPoint(), device.size());
        } else if (!keeps(rect)) {
            turns_.reset(); // moved or drawn anew: what either holds is out of date
        }
        if (!buffer) {
            buffer = ShmBuffer::make(client_.shm(), bufferSize(rect));
            if (!buffer) return redrawn;
            ++buffersMade;
            turns_.fresh(turn);
        }
        // The picture's rows where the piece stands, read in place.
        const QImage there(image.constBits() + qsizetype(device.y()) * image.bytesPerLine() + qsizetype(device.x()) * 4,
                           device.width(), device.height(), image.bytesPerLine(), image.format());
        QImage& whole = buffer->image();
        QImage into(whole.bits(), device.width(), device.height(), whole.bytesPerLine(), whole.format());
        turns_.bringUp(turn, there, copied, into);
        wl_surface_attach(surface_, buffer->buffer(), 0, 0);
        for (const QRect& r : copied) {
            wl_surface_damage_buffer(surface_, r.x(), r.y(), r.width(), r.height());
            damagedPixels += std::uint64_t(r.width()) * std::uint64_t(r.height());
        }
        buffer->lend();
        redrawn += copied.translated(device.topLeft());
        committing = true;
    }
    if (rect.size() != rect_.size()) {
        // A new size, grown or shrunk within its buffer: the buffer is cropped anew.
        crop(rect);
        committing = true;
    }
    if (rect != rect_) {
        // Where it no longer stands is drawn again, under it.
        if (!rect_.isEmpty()) redrawn += QRegion(deviceRect(rect_)) - device;
        wl_subsurface_set_position(subsurface_, rect.x(), rect.y());
        rect_ = rect;
        origin_ = rect.topLeft();
    }
    whole_ = false;
    const QRegion input = (clickable & rect).translated(-rect.topLeft());
    if (input != input_) {
        input_ = input;
        client_.setInputRegion(surface_, input_);
        committing = true;
    }
    if (committing) wl_surface_commit(surface_);
    return redrawn;
}

void LayerPiece::crop(const QRect& rect) {
    if (!crop_) return;
    wp_viewport_set_source(crop_, wl_fixed_from_int(0), wl_fixed_from_int(0), wl_fixed_from_int(rect.width()),
                           wl_fixed_from_int(rect.height()));
}

void LayerPiece::forgetPicture() { whole_ = true; }

} // namespace kobble::platform
