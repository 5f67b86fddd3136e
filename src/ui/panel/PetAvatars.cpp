#include "ui/panel/PetAvatars.hpp"

#include "render/paint/KeptPicture.hpp"
#include "render/pet/PetArtwork.hpp"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kobble::ui {

namespace {

constexpr int avatarDefaultPixels = 112;
// The art's canvas is padded: 140 units around the pet's 120.
constexpr double canvasPerArt = 140.0 / 120.0;

} // namespace

QImage petAvatar(const AvatarPet& pet, int pixels) {
    QImage avatar(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    avatar.fill(Qt::transparent);
    // The views' image cache keeps avatars after their view went: the clipping paint engine,
    // several times their pixels, must not stay with them.
    QImage view = render::paintView(avatar);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, pixels, pixels));
    painter.setClipPath(circle);
    painter.fillPath(circle, pet.tint.qColor());
    const double side = 0.78 * pixels;
    if (const auto art = render::PetArtwork::image(pet.look, core::Pose::sit, pet.mood, 0, side, 1.0)) {
        const double drawn = side * canvasPerArt;
        const QRectF place((pixels - drawn) / 2, (pixels - drawn) / 2 + 0.06 * pixels, drawn, drawn);
        painter.drawImage(place, *art);
    }
    painter.end();
    return avatar;
}

QImage PetAvatars::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const int pixels = requestedSize.width() > 0 ? requestedSize.width() : avatarDefaultPixels;
    if (size) *size = QSize(pixels, pixels);
    // "<pet id>" or "<pet id>/<anything that makes the view ask again>"
    const auto pet = find_(path.section(QLatin1Char('/'), 0, 0).toStdString());
    if (!pet) {
        QImage none(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        return none;
    }
    return petAvatar(*pet, pixels);
}

} // namespace kobble::ui
