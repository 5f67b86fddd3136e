#include "scene/textures/PetCanvas.hpp"

#include "render/paint/KeptPicture.hpp"
#include "render/paint/MappedImage.hpp"
#include "render/paint/Painter.hpp"

#include <QPainter>
#include <cmath>

namespace kobble::scene {

long long PetCanvas::side(double pointSize, double scale) {
    const double n = std::ceil(points(pointSize) * scale);
    if (!std::isfinite(n) || n <= 0) return 0;
    return n > maxSide ? maxSide + 1 : static_cast<long long>(n);
}

std::optional<QImage> PetCanvas::image(const PetArtist& artist, const PetPicture& picture, double pointSize,
                                       double scale) {
    const long long n = side(pointSize, scale);
    if (n <= 0 || n > maxSide) return std::nullopt;
    // A canvas lives only until its picture is cut from it: drawn in the heap one after another,
    // canvases left holes between the pictures kept, which the heap held on to for good.
    QImage image = render::mappedClearImage(QSize(static_cast<int>(n), static_cast<int>(n)));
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
