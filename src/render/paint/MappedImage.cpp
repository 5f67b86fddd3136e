#include "render/paint/MappedImage.hpp"

#include <cstddef>
#include <sys/mman.h>

namespace kobble::render {

QImage mappedClearImage(QSize pixels) {
    if (pixels.isEmpty()) return {};
    // The mapping's length leads it, for the unmapping; the pixels follow, aligned as the heap's.
    constexpr std::size_t lead = 64;
    const std::size_t bytes =
        lead + static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()) * 4;
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return {};
    *static_cast<std::size_t*>(pages) = bytes;
    return QImage(
        static_cast<uchar*>(pages) + lead, pixels.width(), pixels.height(), static_cast<qsizetype>(pixels.width()) * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* at) { munmap(at, *static_cast<std::size_t*>(at)); }, pages);
}

} // namespace kobble::render
