/*
 * Draws the sad sitting pet as a square, transparent image. Each request asks `firstOut_` for the
 * current pet again, so no look is kept between requests.
 */
#include "ui/settings/UpdatePortrait.hpp"

#include "render/pet/PetArtwork.hpp"

#include <QPainter>

namespace kobble::ui {

namespace {

constexpr int defaultPixels = 88;
// The art's canvas is padded: 140 units around the pet's 120.
constexpr double canvasPerArt = 140.0 / 120.0;

} // namespace

render::PetLook UpdatePortrait::sitter(std::optional<render::PetLook> out) {
    if (out) return *std::move(out);
    return render::PetLook{.kind = core::Kind::cat, .fur = "#F2994A"};
}

QImage UpdatePortrait::portrait(const render::PetLook& look, int pixels) {
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The size asked for is the pet's, without the padding: 88 pixels give 88 / (140 / 120), about
    // 75.4. Without art the picture stays transparent.
    if (const auto art = render::PetArtwork::image(look, core::Pose::sit, core::Mood::sad, 0, pixels / canvasPerArt, 1.0)) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, pixels, pixels), *art);
    }
    return picture;
}

QImage UpdatePortrait::requestImage(const QString&, QSize* size, const QSize& requestedSize) {
    // Only the width counts: a request for 40 by 60 gives 40 by 40, and one without a width gives
    // 88 by 88.
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : defaultPixels;
    if (size) *size = QSize(pixels, pixels);
    return portrait(sitter(firstOut_()), pixels);
}

} // namespace kobble::ui
