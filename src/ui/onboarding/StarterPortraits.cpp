#include "ui/onboarding/StarterPortraits.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "render/accessories/ComfortArt.hpp"
#include "render/pet/PetArtwork.hpp"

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

    const app::PetLooks looks(content_);
    const auto* pet = content_->zida.pet(id);
    const auto kind = pet ? core::enumFromId<core::Kind>(pet->kind) : std::nullopt;
    render::PetLook look = kind ? looks.look(*kind, pet->coat, {}) : looks.look(core::Kind::cat, "", {});
    if (!kind) look.fur = std::string(app::PetLooks::fallbackFur);
    else if (scarf) look.outfit = render::ComfortArt::comfortOutfit(look.outfit);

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
