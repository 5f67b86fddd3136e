#include "platform/x11/overlay/OverlayCanvas.hpp"

#include "platform/x11/overlay/ClearPages.hpp"
#include "scene/graph/CoveringRects.hpp"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace kobble::platform {

OverlayCanvas::OverlayCanvas(XcbConnection& connection, std::uint32_t window, std::uint8_t depth, bool shareMemory)
    : connection_(connection), window_(window), depth_(depth), shareMemory_(shareMemory),
      gc_(xcb_generate_id(connection.get())) {
    xcb_create_gc(connection_.get(), gc_, window_, 0, nullptr);
}

OverlayCanvas::~OverlayCanvas() {
    shared_.reset();
    xcb_free_gc(connection_.get(), gc_);
}

void OverlayCanvas::reset(QSize pixels) {
    // A window that showed an image keeps it until cleared; a new one is mapped clear.
    if (!size().isEmpty()) xcb_clear_area(connection_.get(), 0, window_, 0, 0, 0, 0);
    shared_ = shareMemory_ ? SharedImage::make(connection_, pixels) : nullptr;
    plain_ = QImage();
    if (!shared_) {
        plain_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        plain_.fill(Qt::transparent);
    }
    drawn_ = QRect();
    // A new segment's pages are untouched; the clearing fill touched every page of a plain image.
    unreleased_ = shared_ ? QRect() : plain_.rect();
}

QImage& OverlayCanvas::image() {
    if (!shared_) return plain_;
    shared_->wait();
    return shared_->image();
}

void OverlayCanvas::present(std::span<const QRect> dirty, Frames frames) {
    const QImage& from = shared_ ? shared_->image() : plain_;
    for (const QRect& rect : dirty) {
        drawn_ |= rect & from.rect();
        unreleased_ |= rect & from.rect();
    }
    if (shared_ && (frames == Frames::following || scene::pixelsIn(dirty) > smallPart)) {
        return shared_->put(window_, gc_, depth_, dirty);
    }
    for (const QRect& rect : dirty) {
        if (const QRect shown = rect & from.rect(); !shown.isEmpty()) putRows(from, shown);
    }
    // Kept for frames that follow each other; between rare ones it would only hold memory.
    if (frames == Frames::rare) rows_ = {};
}

std::size_t OverlayCanvas::releaseOutside(const QRegion& covered) {
    if (serverReading()) return 0;
    QImage& pixels = shared_ ? shared_->image() : plain_;
    // Shared memory gives its pages back by a hole punched in the segment, which the server sees
    // as zeros too; the process's own memory reads as zeros once dropped.
    const int advice = shared_ ? MADV_REMOVE : MADV_DONTNEED;
    std::size_t released = 0;
    // Pages outside the rows presented since the last time were given back then, or kept because
    // a pet covered them, which no pet can leave without its rows being drawn and presented.
    for (const PageRun& run : pagesOutside(pixels, covered, std::size_t(sysconf(_SC_PAGESIZE)), unreleased_)) {
        if (madvise(run.start, run.bytes, advice) == 0) released += run.bytes;
    }
    unreleased_ = QRect();
    return released;
}

void OverlayCanvas::takeEvent(const xcb_generic_event_t& event) {
    if (shared_) shared_->takeCompletion(event);
}

// The server takes a rectangle in requests of at most its maximum length, so a tall one goes in
// bands of rows.
void OverlayCanvas::putRows(const QImage& from, const QRect& rect) {
    xcb_connection_t* c = connection_.get();
    constexpr std::size_t header = sizeof(xcb_put_image_request_t);
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    const int band = int(std::max<std::size_t>(1, (maxBytes - header) / rowBytes));
    for (int top = rect.top(); top <= rect.bottom(); top += band) {
        const int rows = std::min(band, rect.bottom() + 1 - top);
        const std::size_t bytes = rowBytes * std::size_t(rows);
        // Grown while frames follow: a vector zeroes what it grows by, and every byte is written over.
        if (rows_.size() < bytes) rows_.resize(bytes);
        for (int y = 0; y < rows; ++y) {
            std::memcpy(rows_.data() + rowBytes * std::size_t(y), from.constScanLine(top + y) + rect.left() * 4,
                        rowBytes);
        }
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, std::uint16_t(rect.width()), std::uint16_t(rows),
                      std::int16_t(rect.left()), std::int16_t(top), 0, depth_, std::uint32_t(bytes), rows_.data());
    }
}

} // namespace kobble::platform
