/*
 * Splits the path, checks its mood and pose, finds the look by the pet's id and has the portrait
 * painted. A path that fails any step gets a transparent square of the same size.
 */
#include "ui/story/BeatPictures.hpp"

#include "core/Mood.hpp"
#include "render/pet/PetArtwork.hpp"
#include "ui/pets/PetPortraits.hpp"

#include <algorithm>

namespace kobble::ui {

QImage BeatPictures::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    constexpr int largestCardPet = 110;
    // Only the width counts. A width of 0 or less asks for 110, and a huge one is cut to the
    // artwork's maximum.
    const int pixels = std::clamp(requestedSize.width() > 0 ? requestedSize.width() : largestCardPet, 1,
                                  render::PetArtwork::maxImagePixels);
    if (size) *size = QSize(pixels, pixels);
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto mood = parts.size() == 3 ? core::enumFromId<core::Mood>(parts[1].toStdString()) : std::nullopt;
    const bool asleep = parts.size() == 3 && parts[2] == QLatin1String("sleep");
    const bool sitting = parts.size() == 3 && parts[2] == QLatin1String("sit");
    // The look is sought only when mood and pose are valid, so past the check below *mood holds a
    // value and a pet not asleep is sitting.
    const auto look = mood && (asleep || sitting) ? find_(parts[0].toStdString()) : std::nullopt;
    if (!look) {
        QImage none(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        return none;
    }
    return petPortrait({*look, *mood, asleep ? core::Pose::sleep : core::Pose::sit}, pixels);
}

} // namespace kobble::ui
