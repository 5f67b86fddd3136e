/*
 * Turns an image path into a square picture by splitting it at the slashes, reading the id from
 * the second part and asking PhoneLooks what to draw. Whatever fails on the way falls through to a
 * transparent square.
 */
#include "ui/phones/PhonePictures.hpp"

#include "core/codec/EnumIds.hpp"
#include "render/pet/PetArtwork.hpp"
#include "ui/pets/PetPortraits.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

constexpr int defaultPixels = 96;

QImage transparent(int pixels) {
    QImage none(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    return none;
}

} // namespace

PhoneLooks::~PhoneLooks() = default;

QImage PhonePictures::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    // Only the width counts, as the picture is square. A width of 0 or less means the default 96,
    // and the clamp bounds the memory a request can take.
    const int pixels = std::clamp(requestedSize.width() > 0 ? requestedSize.width() : defaultPixels, 1,
                                  render::PetArtwork::maxImagePixels);
    if (size) *size = QSize(pixels, pixels);
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto named = parts.size() > 1 ? core::Uuid::parse(parts[1].toStdString()) : std::nullopt;
    if (!named) return transparent(pixels);
    if (parts[0] == QLatin1String("selfie")) {
        if (const auto author = looks_.selfie(*named)) return petAvatar(*author, pixels);
    } else if (parts[0] == QLatin1String("wallpaper") && parts.size() > 2) {
        // The mood is parsed first, so an unknown one never asks for a look.
        const auto mood = core::enumFromId<core::Mood>(parts[2].toStdString());
        if (const auto look = mood ? looks_.look(*named) : std::nullopt) return petPortrait({*look, *mood}, pixels);
    }
    return transparent(pixels);
}

} // namespace kobble::ui
