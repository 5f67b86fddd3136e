#include "platform/x11/overlay/OverlayCanvas.hpp"

#include "platform/x11/overlay/ClearPages.hpp"
#include "platform/x11/overlay/PackedRows.hpp"
#include "render/paint/MappedImage.hpp"
#include "scene/graph/CoveringRects.hpp"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace kobble::platform {

OverlayCanvas::OverlayCanvas(XcbConnection& connection, std::uint32_t window, std::uint8_t depth, bool shareMemory)
    : connection_(connection), window_(window), depth_(depth), gc_(xcb_generate_id(connection.get())),
      ring_(shareMemory ? SharedRing::make(connection) : nullptr) {
    xcb_create_gc(connection_.get(), gc_, window_, 0, nullptr);
}

OverlayCanvas::~OverlayCanvas() {
    ring_.reset();
    xcb_free_gc(connection_.get(), gc_);
}

void OverlayCanvas::reset(QSize pixels) {
    // A window that showed an image keeps it until cleared; a new one is mapped clear.
    if (!size().isEmpty()) xcb_clear_area(connection_.get(), 0, window_, 0, 0, 0, 0);
    image_ = QImage(); // the old one's memory goes before the new one's comes
    image_ = render::mappedClearImage(pixels);
    drawn_ = QRect();
    unreleased_ = QRect();
}

void OverlayCanvas::present(std::span<const QRect> dirty, Frames frames) {
    const bool shared = ring_ && (frames == Frames::following || scene::pixelsIn(dirty) > smallPart);
    for (const QRect& rect : dirty) {
        const QRect shown = rect & image_.rect();
        if (shown.isEmpty()) continue;
        drawn_ |= shown;
        unreleased_ |= shown;
        if (shownIn_.empty()) send(window_, shown, shown.topLeft(), shared);
        for (const Shown& in : shownIn_) {
            const QRect part = shown & in.box;
            if (!part.isEmpty()) send(in.window, part, part.topLeft() - in.box.topLeft(), shared);
        }
    }
    // Kept while frames follow; between rare ones it would only hold memory.
    if (frames == Frames::rare) dropRows();
}

void OverlayCanvas::send(std::uint32_t window, const QRect& rect, QPoint to, bool shared) {
    if (shared && SharedRing::carries(rect.size())) {
        ring_->put(window, gc_, depth_, image_, rect, to);
    } else {
        putRows(window, rect, to);
    }
}

void OverlayCanvas::rest() {
    if (ring_) ring_->release();
    dropRows();
}

// Assigning `{}` would only empty the vector and keep its memory.
void OverlayCanvas::dropRows() { std::vector<std::uint8_t>().swap(rows_); }

std::size_t OverlayCanvas::releaseOutside(const QRegion& covered) {
    std::size_t released = 0;
    // Pages outside the rows presented since the last time were given back then, or kept because
    // a pet covered them, which no pet can leave without its rows being drawn and presented.
    for (const PageRun& run :
         pagesOutside(image_, covered, std::size_t(sysconf(_SC_PAGESIZE)), unreleased_)) {
        if (madvise(run.start, run.bytes, MADV_DONTNEED) == 0) released += run.bytes;
    }
    unreleased_ = QRect();
    return released;
}

void OverlayCanvas::takeEvent(const xcb_generic_event_t& event) {
    if (ring_) ring_->takeCompletion(event);
}

// A tall rectangle goes in bands of rows: the server takes requests of at most its maximum length,
// and the rows are packed through a buffer of at most `rowsHeld` bytes, which a frame while pets
// walk finds already there and which does not grow to a whole screen when one is sent.
void OverlayCanvas::putRows(std::uint32_t window, const QRect& rect, QPoint to) {
    xcb_connection_t* c = connection_.get();
    constexpr std::size_t header = sizeof(xcb_put_image_request_t);
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    const std::size_t bandBytes = std::min(maxBytes - header, rowsHeld);
    const int band = int(std::max<std::size_t>(1, bandBytes / rowBytes));
    for (int top = rect.top(); top <= rect.bottom(); top += band) {
        const int rows = std::min(band, rect.bottom() + 1 - top);
        const std::size_t bytes = rowBytes * std::size_t(rows);
        // A vector zeroes what it grows by, and every byte is written over.
        if (rows_.size() < bytes) rows_.resize(bytes);
        packRows(image_, QRect(rect.left(), top, rect.width(), rows), rows_.data());
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc_, std::uint16_t(rect.width()), std::uint16_t(rows),
                      std::int16_t(to.x()), std::int16_t(to.y() + top - rect.top()), 0, depth_, std::uint32_t(bytes), rows_.data());
    }
}

} // namespace kobble::platform
