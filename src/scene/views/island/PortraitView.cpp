#include "scene/views/island/PortraitView.hpp"

#include <QPainter>

namespace kobble::scene {

namespace {
// Wings are small: draw at a fixed sharp scale rather than asking the display.
constexpr double portraitDisplayScale = 2;
} // namespace

PortraitView::PortraitView(const PetPortrait& portrait, const PetArtist& artist)
    : image_(portrait.image(artist, portraitDisplayScale).value_or(QImage())), side_(portrait.points()) {}

QRectF PortraitView::contentBounds() const {
    if (image_.isNull()) return {};
    return {(size().width() - side_) / 2, (size().height() - side_) / 2, side_, side_};
}

void PortraitView::drawContent(QPainter& painter) const {
    if (image_.isNull()) return;
    painter.drawImage(contentBounds(), image_);
}

} // namespace kobble::scene
