#include "render/atlas/AtlasCanvasImage.hpp"

#include <cmath>

namespace kobble::render::atlas {
namespace {

// No screen shows a view larger than this many pixels a side.
constexpr int kLargestSide = 8192;

} // namespace

QImage atlasCanvasImage(QSizeF size, double pixelRatio) {
    if (!(pixelRatio > 0) || !std::isfinite(pixelRatio)) return {};
    const double width = std::ceil(size.width() * pixelRatio), height = std::ceil(size.height() * pixelRatio);
    if (!(width > 0) || !(height > 0) || width > kLargestSide || height > kLargestSide) return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace kobble::render::atlas
