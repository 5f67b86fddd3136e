/*
 * Draws a belonging for QML as a square image, falling back to a transparent one of the same size.
 */
#include "ui/profile/BelongingIcons.hpp"

#include "ui/wardrobe/PetPortrait.hpp"

namespace kobble::ui {

namespace {

constexpr int iconDefaultPixels = 92;

} // namespace

QImage BelongingIcons::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    // Only the requested width counts. A width of zero or less, as when QML sets no source size,
    // gives 92 by 92.
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : iconDefaultPixels;
    if (size) *size = QSize(pixels, pixels);
    const auto icon = find_ ? find_(imagePathPart(path, 0)) : std::nullopt;
    if (auto drawn = icon ? icon->image(QSizeF(pixels, pixels), 1.0) : std::nullopt) return std::move(*drawn);
    QImage blank(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace kobble::ui
