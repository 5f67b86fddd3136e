/*
 * Draws a sitting pet into a square image, and decodes single parts of the image paths.
 */
#include "ui/wardrobe/PetPortrait.hpp"

#include "render/pet/PetArtwork.hpp"

#include <QPainter>
#include <QUrl>

namespace kobble::ui {

namespace {

// The art's canvas is padded: 140 units around the pet's 120.
constexpr double portraitCanvasPerArt = 140.0 / 120.0;

} // namespace

QImage petPortrait(const std::optional<render::PetLook>& look, core::Mood mood, int pixels, bool silhouette) {
    QImage portrait(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill comes before the early return, which hands
    // out the blank square.
    portrait.fill(Qt::transparent);
    if (!look) return portrait;
    // The scale is the art's, without the padding: for 140 pixels, 140 / (140 / 120) = 120.
    if (const auto art = render::PetArtwork::image(*look, core::Pose::sit, mood, 0, pixels / portraitCanvasPerArt, 1.0,
                                                   false, silhouette)) {
        QPainter painter(&portrait);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, pixels, pixels), *art);
    }
    return portrait;
}

std::string imagePathPart(const QString& path, int index) {
    // Splits before decoding, so an encoded slash stays inside its part: part 1 of "a/b%2Fc" is
    // "b/c".
    return QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), index, index).toUtf8()).toStdString();
}

} // namespace kobble::ui
