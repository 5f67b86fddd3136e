#include "ui/onboarding/StarterPortraits.hpp"

#include "render/accessories/ComfortArt.hpp"
#include "render/pet/PetArtwork.hpp"
#include "ui/onboarding/StarterLook.hpp"

#include <QPainter>

namespace kobble::ui {

namespace {
constexpr int portraitPixels = 96;
constexpr double portraitCanvasPerArt = 140.0 / 120.0; // the art's canvas is padded
} // namespace

QImage StarterPortraits::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : portraitPixels;
    if (size) *size = QSize(pixels, pixels);
    const QStringList parts = path.split(QLatin1Char('/'));
    const std::string id = parts.value(0).toStdString();
    const auto mood = core::enumFromId<core::Mood>(parts.value(1).toStdString()).value_or(core::Mood::neutral);
    const auto pose = core::enumFromId<core::Pose>(parts.value(2).toStdString()).value_or(core::Pose::sit);
    const bool scarf = parts.value(3) == QLatin1String("scarf");

    render::PetLook look = starterLook(content_, id);
    // The plain cat that stands for a pet the catalogue lacks wears nothing.
    if (scarf && knownStarterLook(content_, id)) look.outfit = render::ComfortArt::comfortOutfit(look.outfit);

    QImage portrait(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    portrait.fill(Qt::transparent);
    const double side = pixels / portraitCanvasPerArt;
    if (const auto art = render::PetArtwork::image(look, pose, mood, 0, side, 1.0)) {
        QPainter painter(&portrait);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, pixels, pixels), *art);
    }
    return portrait;
}

} // namespace kobble::ui
