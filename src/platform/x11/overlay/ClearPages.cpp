/*
 * Finds the whole memory pages of an image that hold no pixel of a covered region, and joins
 * neighbouring ones into runs. pagesOutside walks the buffer page by page, and touches() turns
 * each page's bytes back into pixels to test them. Pixels must take 4 bytes and the page size must
 * be a power of two, as the address masks rely on it. The runs point into the image's buffer and
 * hold only while it stays in place.
 */
#include "platform/x11/overlay/ClearPages.hpp"

#include <algorithm>
#include <cstdint>

namespace kobble::platform {
namespace {

// Whether the bytes [first, last] of the image's rows (`rowBytes` apart, 4 a pixel) hold a pixel
// of `covered`.
bool touches(const QRegion& covered, std::size_t first, std::size_t last, std::size_t rowBytes, int width) {
    const auto row = [&](std::size_t at) { return int(at / rowBytes); };
    // Padding after the last pixel maps to `width`, one past the row, so it meets no pixel of the
    // image.
    const auto column = [&](std::size_t at) { return std::min(int(at % rowBytes / 4), width); };
    const int top = row(first), bottom = row(last);
    const int left = column(first), right = column(last); // `right` is the pixel holding `last`
    // A longer range splits into the rest of its first row, full rows, and the start of its last.
    // With 400 bytes a row, bytes 0 to 4095 are rows 0 to 9 and pixels 0 to 23 of row 10.
    if (top == bottom) return right >= left && covered.intersects(QRect(left, top, right - left + 1, 1));
    if (covered.intersects(QRect(left, top, width - left, 1))) return true;
    if (bottom - top > 1 && covered.intersects(QRect(0, top + 1, width, bottom - top - 1))) return true;
    return covered.intersects(QRect(0, bottom, right + 1, 1));
}

} // namespace

std::vector<PageRun> pagesOutside(QImage& image, const QRegion& covered, std::size_t pageBytes,
                                  std::optional<QRect> rows) {
    std::vector<PageRun> runs;
    if (image.isNull() || pageBytes == 0) return runs;
    const QRect looked = rows ? (QRect(0, rows->top(), 1, rows->height()) & QRect(0, 0, 1, image.height()))
                              : QRect(0, 0, 1, image.height());
    if (looked.isEmpty()) return runs;
    // bits() may first copy pixel data shared with another QImage, so the address is taken from
    // its result.
    uchar* const bits = image.bits();
    const std::size_t rowBytes = std::size_t(image.bytesPerLine());
    const std::size_t total = rowBytes * std::size_t(image.height());
    const std::size_t end = rowBytes * std::size_t(looked.bottom() + 1);
    const auto address = reinterpret_cast<std::uintptr_t>(bits);
    // From the page holding the first byte looked at, but never one that begins before the image.
    const std::uintptr_t firstWhole = (address + pageBytes - 1) & ~(pageBytes - 1);
    // With the buffer at 5000, pages of 4096 and the first byte looked at in 9000, both values are
    // 8192, so the walk starts at offset 3192.
    const std::uintptr_t holdingFirst = (address + rowBytes * std::size_t(looked.top())) & ~(pageBytes - 1);
    // A page that runs past the buffer is left out. One that begins in the last row looked at and
    // reaches beyond is still tested in full.
    for (std::size_t offset = std::max(firstWhole, holdingFirst) - address; offset + pageBytes <= total && offset < end;
         offset += pageBytes) {
        if (touches(covered, offset, offset + pageBytes - 1, rowBytes, image.width())) continue;
        // Two clear pages in a row become one run of 8192 bytes; a covered page between them
        // starts a new run.
        if (!runs.empty() && runs.back().start + runs.back().bytes == bits + offset) {
            runs.back().bytes += pageBytes;
        } else {
            runs.push_back({bits + offset, pageBytes});
        }
    }
    return runs;
}

} // namespace kobble::platform
