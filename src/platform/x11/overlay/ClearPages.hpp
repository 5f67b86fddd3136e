#pragma once

#include <QImage>
#include <QRegion>
#include <cstddef>
#include <optional>
#include <vector>

namespace kobble::platform {

// A run of whole memory pages, as madvise takes it.
struct PageRun {
    uchar* start;
    std::size_t bytes;

    friend bool operator==(const PageRun&, const PageRun&) = default;
};

// The runs of `image`'s whole pages (of `pageBytes`, a power of two) that hold no pixel of
// `covered`: where the image is known to be transparent, its memory can go back to the system.
// A page the image shares with other memory at either end is never among them. With `rows`, only
// the pages holding pixels of the rows it spans are looked at (those written since the last time).
std::vector<PageRun> pagesOutside(QImage& image, const QRegion& covered, std::size_t pageBytes,
                                  std::optional<QRect> rows = std::nullopt);

} // namespace kobble::platform
