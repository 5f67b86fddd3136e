#include "platform/wayland/LayerPiece.hpp"

#include "platform/wayland/WaylandClient.hpp"

#include <wayland-client.h>

namespace kobble::platform {

LayerPiece::LayerPiece(WaylandClient& client, wl_surface* parent, int scale) : client_(client), scale_(scale) {
    surface_ = wl_compositor_create_surface(client.compositor());
    // Synchronized, as subsurfaces start: its changes show with the layer surface's commit.
    subsurface_ = wl_subcompositor_get_subsurface(client.subcompositor(), surface_, parent);
    wl_surface_set_buffer_scale(surface_, scale_);
    // No region at all would take every click on it.
    client_.setInputRegion(surface_, input_);
}

LayerPiece::~LayerPiece() {
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
}

QRegion LayerPiece::toCopy(const QRect& rect, const QRegion& changed) const {
    const QRect device = deviceRect(rect);
    if (rect != rect_ || whole_) return QRegion(QRect(QPoint(), device.size()));
    return (changed & device).translated(-device.topLeft());
}

std::size_t LayerPiece::freeBuffer(const QRect& rect) const {
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        const auto& buffer = buffers_[i];
        if (!buffer || buffer->image().size() != deviceRect(rect).size() || !buffer->busy()) return i;
    }
    return buffers_.size();
}

bool LayerPiece::ready(const QRect& rect, const QRegion& changed) const {
    return rect.isEmpty() || toCopy(rect, changed).isEmpty() || freeBuffer(rect) < buffers_.size();
}

QRegion LayerPiece::show(const QRect& rect, const QImage& image, const QRegion& changed, const QRegion& clickable,
                         std::uint64_t& damagedPixels) {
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
    const QRegion copied = toCopy(rect, changed);
    bool committing = false;
    if (!copied.isEmpty()) {
        const std::size_t turn = freeBuffer(rect);
        auto& buffer = buffers_[turn];
        if (!buffer || buffer->image().size() != device.size()) {
            // Both of another size: neither shows anything of use any more.
            for (auto& other : buffers_) other.reset();
            turns_.reset();
            buffer = ShmBuffer::make(client_.shm(), device.size());
            if (!buffer) return redrawn;
            turns_.fresh(turn);
        } else if (rect != rect_ || whole_) {
            turns_.reset(); // moved or drawn anew: what either holds is out of date
        }
        // The picture's rows where the piece stands, read in place.
        const QImage there(image.constBits() + qsizetype(device.y()) * image.bytesPerLine() + qsizetype(device.x()) * 4,
                           device.width(), device.height(), image.bytesPerLine(), image.format());
        turns_.bringUp(turn, there, copied, buffer->image());
        wl_surface_attach(surface_, buffer->buffer(), 0, 0);
        for (const QRect& r : copied) {
            wl_surface_damage_buffer(surface_, r.x(), r.y(), r.width(), r.height());
            damagedPixels += std::uint64_t(r.width()) * std::uint64_t(r.height());
        }
        buffer->lend();
        redrawn += copied.translated(device.topLeft());
        committing = true;
    }
    if (rect != rect_) {
        if (!rect_.isEmpty()) redrawn += deviceRect(rect_);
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

void LayerPiece::forgetPicture() { whole_ = true; }

} // namespace kobble::platform
