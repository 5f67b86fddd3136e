/*
 * Builds textures from whole pictures or from just their visible part, and lays them out on a full
 * canvas again. Each operation returns a new value and leaves its source as it was; `canvasImage`
 * goes the opposite way to `cut`, putting the stored pixels back at their place.
 */
#include "scene/graph/Texture.hpp"

#include "scene/graph/VisiblePixels.hpp"

#include <cstring>
#include <utility>

namespace kobble::scene {

// `whole` is passed on as a copy of the handle, not moved, because its rectangle and size are read
// in the same call, in no fixed order.
Texture::Texture(QImage whole) : Texture(whole, whole.rect(), whole.size()) {}

Texture::Texture(QImage pixels, QRect place, QSize canvas)
    : pixels_(std::move(pixels)), place_(place), canvas_(canvas) {}

Texture Texture::cut(QImage whole) {
    const QRect visible = visiblePixels(whole);
    if (visible.isNull()) return {QImage(), QRect(), whole.size()};
    // Visible pixels at x 0 to 9 of a canvas 100 wide give a place from 0 to 10: the margin is
    // lost at the border.
    const QRect place = visible.adjusted(-1, -1, 1, 1) & whole.rect();
    // Nothing to save: the picture is kept as it is, not copied.
    if (place == whole.rect()) return Texture(std::move(whole));
    return {whole.copy(place), place, whole.size()};
}

Texture Texture::withPixels(QImage pixels) const {
    const QRect place(place_.topLeft(), pixels.size());
    return {std::move(pixels), place, canvas_};
}

Texture Texture::mirrored() const {
    if (isNull()) return *this;
    // On a canvas 100 wide, a place at x 10 of width 30 moves to 100 - 10 - 30 = 60.
    const QRect turned(canvas_.width() - place_.x() - place_.width(), place_.y(), place_.width(), place_.height());
    return {pixels_.mirrored(true, false), turned, canvas_};
}

QImage Texture::canvasImage() const {
    if (place_ == QRect(QPoint(), canvas_)) return pixels_;
    QImage canvas(canvas_, isNull() ? QImage::Format_ARGB32_Premultiplied : pixels_.format());
    if (canvas.isNull()) return canvas;
    // A new QImage's pixels are uninitialised, and the rows copied below cover only the place.
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(pixels_.devicePixelRatio());
    const auto rowBytes = static_cast<std::size_t>(place_.width()) * static_cast<std::size_t>(pixels_.depth() / 8);
    const auto left = static_cast<std::size_t>(place_.x()) * static_cast<std::size_t>(pixels_.depth() / 8);
    for (int y = 0; y < pixels_.height(); ++y)
        std::memcpy(canvas.scanLine(place_.y() + y) + left, pixels_.constScanLine(y), rowBytes);
    return canvas;
}

} // namespace kobble::scene
