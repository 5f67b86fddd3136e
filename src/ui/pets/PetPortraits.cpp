/*
 * Turns an image path into a portrait square. A path starting with "look/" is parsed into a plain
 * look; for others the first segment goes to the finder given at construction. Both end in the
 * same drawing step, and a path that leads to no pet gives a transparent square of the same size.
 */
#include "ui/pets/PetPortraits.hpp"

#include "core/codec/EnumIds.hpp"
#include "render/pet/PetArtwork.hpp"

#include <QPainter>

#include <algorithm>

namespace kobble::ui {

namespace {

constexpr int portraitDefaultPixels = 92;
// The art's canvas is padded: 140 units around the pet's 120.
constexpr double portraitCanvasPerArt = 140.0 / 120.0;

bool isHexFur(const QString& fur) {
    if (fur.size() != 6) return false;
    for (const QChar c : fur) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))) return false;
    }
    return true;
}

} // namespace

QImage petPortrait(const PortraitPet& pet, int pixels) {
    QImage portrait(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    portrait.fill(Qt::transparent);
    // The artwork is asked for by its inner side: 140 pixels give a side of 120, whose padded
    // canvas then fills the square.
    const double side = pixels / portraitCanvasPerArt;
    if (const auto art = render::PetArtwork::image(pet.look, pet.pose, pet.mood, 0, side, 1.0)) {
        QPainter painter(&portrait);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, pixels, pixels), *art);
    }
    return portrait;
}

std::optional<PortraitPet> PetPortraits::plainLook(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 4 || parts[0] != QLatin1String("look")) return std::nullopt;
    const auto kind = core::enumFromId<core::Kind>(parts[1].toStdString());
    const auto mood = core::enumFromId<core::Mood>(parts[3].toStdString());
    if (!kind || !mood || !isHexFur(parts[2])) return std::nullopt;
    // The fur regains its # in upper case, so "ffcc00" becomes "#FFCC00"; the pose stays at its
    // default.
    return PortraitPet{{.kind = *kind, .fur = "#" + parts[2].toUpper().toStdString()}, *mood};
}

QImage PetPortraits::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    // Only the requested width counts. With none, or a negative one, the default of 92 is used.
    const int pixels = std::clamp(requestedSize.width() > 0 ? requestedSize.width() : portraitDefaultPixels, 1,
                                  render::PetArtwork::maxImagePixels);
    if (size) *size = QSize(pixels, pixels);
    const auto pet = path.startsWith(QLatin1String("look/")) ? plainLook(path)
                                                               : find_(path.section(QLatin1Char('/'), 0, 0).toStdString());
    if (!pet) {
        QImage none(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        return none;
    }
    return petPortrait(*pet, pixels);
}

} // namespace kobble::ui
