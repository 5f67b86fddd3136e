#include "scene/textures/PetCanvas.hpp"

#include "render/paint/KeptPicture.hpp"
#include "render/paint/Painter.hpp"

#include <QPainter>
#include <cmath>
#include <cstddef>
#include <sys/mman.h>

namespace kobble::scene {

namespace {

// A transparent square bitmap in memory mapped for it alone, unmapped when its last copy goes: a
// canvas lives only until its picture is cut from it, and in the heap the canvases drawn one
// after another left holes between the pictures kept, which the heap held on to for good.
QImage pagedCanvas(int side) {
    // The mapping's length leads it, for the unmapping; the pixels follow, aligned as the heap's.
    constexpr std::size_t lead = 64;
    const std::size_t bytes = lead + static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4;
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return {};
    *static_cast<std::size_t*>(pages) = bytes;
    // Mapped pages are zeroed: transparent.
    return QImage(
        static_cast<uchar*>(pages) + lead, side, side, static_cast<qsizetype>(side) * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* at) { munmap(at, *static_cast<std::size_t*>(at)); },
        pages);
}

} // namespace

long long PetCanvas::side(double pointSize, double scale) {
    const double n = std::ceil(points(pointSize) * scale);
    if (!std::isfinite(n) || n <= 0) return 0;
    return n > maxSide ? maxSide + 1 : static_cast<long long>(n);
}

std::optional<QImage> PetCanvas::image(const PetArtist& artist, const PetPicture& picture, double pointSize,
                                       double scale) {
    const long long n = side(pointSize, scale);
    if (n <= 0 || n > maxSide) return std::nullopt;
    QImage image = pagedCanvas(static_cast<int>(n));
    if (image.isNull()) return std::nullopt;
    {
        // The texture cache keeps the picture all day: the paint engine must not stay with it.
        QImage view = render::paintView(image);
        QPainter qp(&view);
        qp.setRenderHint(QPainter::Antialiasing);
        qp.setRenderHint(QPainter::SmoothPixmapTransform);
        qp.scale(n / 140.0, n / 140.0);
        if (picture.flipped && !picture.box) {
            qp.translate(140, 0);
            qp.scale(-1, 1);
        }
        qp.translate(10, 10);
        artist.draw(picture, render::Painter(qp));
    }
    return image;
}

} // namespace kobble::scene
