/*
 * Turns a picture path into an image: the part before the first slash picks the branch, and the
 * remaining parts are parsed or looked up before anything is painted. Scenes and the bowl are
 * drawn at a scale worked out from the requested width, avatars and the frog at a pixel size.
 * Results leave through `done` or emptyPicture, which both report the size when the caller asks
 * for it.
 */
#include "ui/visitors/VisitorPictures.hpp"

#include "core/codec/EnumIds.hpp"
#include "render/theme/Theme.hpp"
#include "render/visitors/VisitorPictures.hpp"
#include "ui/panel/PetAvatars.hpp"
#include "ui/pets/PetPortraits.hpp"
#include "ui/visitors/VisitorsSurroundings.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kobble::ui {

namespace {

// In points, so callers multiply it by the scene's scale to keep the same rounding at any pixel
// size.
constexpr double sceneCorner = 22;

// "<w>x<h>" in points, each from 1 to 4000; none for anything else.
std::optional<QSizeF> scenePoints(const QString& text) {
    // "320x180" gives two parts; "320" and "1x2x3" are turned away by the count.
    const auto parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return std::nullopt;
    bool wide = false;
    bool high = false;
    const int w = parts[0].toInt(&wide);
    const int h = parts[1].toInt(&high);
    if (!wide || !high || w < 1 || h < 1 || w > 4000 || h > 4000) return std::nullopt;
    return QSizeF(w, h);
}

// The window shows its scenes in rounded frames: the corners outside a radius of `radius` go.
QImage roundedScene(QImage image, double radius) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(image.rect()), radius, radius);
    QPainterPath corners;
    corners.addRect(QRectF(image.rect()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Clear mode erases what it covers. With the default mode, filling with a transparent colour
    // would leave the corners as they were.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(corners.subtracted(frame), Qt::transparent);
    // Ends the painting before the return moves the image out from under the painter.
    painter.end();
    return image;
}

// One transparent pixel instead of a null image, which Qt Quick would report as a failed load.
QImage emptyPicture(QSize* size) {
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    if (size) *size = empty.size();
    return empty;
}

} // namespace

QImage VisitorPictures::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto kind = parts.value(0);
    // Only the width counts: a scene 320 points wide asked for at 640 pixels gets scale 2, and no
    // requested width gives 1.
    const auto scaleFor = [&](double points) { return requestedSize.width() > 0 ? requestedSize.width() / points : 1.0; };
    const auto done = [&](QImage image) {
        if (size) *size = image.size();
        return image;
    };
    // A path without a second part reads as an empty string here and draws the unfilled bowl.
    if (kind == QLatin1String("bowl")) return done(render::visitors::feedBowl(parts.value(1) == QLatin1String("1"), scaleFor(36)));
    if (kind == QLatin1String("door") && parts.size() >= 3) {
        const auto look = looks_.stray(parts[1].toStdString());
        const auto points = scenePoints(parts[2]);
        if (!look || !points) return emptyPicture(size);
        const double scale = scaleFor(points->width());
        return done(roundedScene(render::visitors::visitorScene(*look, *points, scale), sceneCorner * scale));
    }
    if (kind == QLatin1String("stage") && parts.size() >= 3) {
        const auto points = scenePoints(parts[2]);
        if (!points) return emptyPicture(size);
        std::vector<render::PetLook> performers;
        // The limit counts looks found, not ids read, so an unknown id takes up no place: of four
        // ids with the second unknown, the other three perform. A missing fourth part gives an
        // empty stage.
        for (const auto& pet : parts.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (performers.size() == 3) break;
            if (const auto look = looks_.pet(pet.toStdString())) performers.push_back(*look);
        }
        const double scale = scaleFor(points->width());
        return done(roundedScene(render::visitors::stageScene(performers, parts[1] == QLatin1String("1"), *points, scale),
                            sceneCorner * scale));
    }
    // Applies to the avatars and the frog below; the scenes and the bowl have returned by now.
    const int pixels = std::clamp(requestedSize.width() > 0 ? requestedSize.width() : 104, 1, 1024);
    if (kind == QLatin1String("stray") && parts.size() >= 2) {
        const auto look = looks_.stray(parts[1].toStdString());
        if (!look) return emptyPicture(size);
        return done(petAvatar({*look, core::Mood::happy, render::RGB::opaque(0xF1EEF4)}, pixels));
    }
    if (kind == QLatin1String("frog") && parts.size() >= 2) {
        const QString fur = parts[1];
        // The path carries the fur without its "#", which is put back for the portrait: "E8B923"
        // becomes "#E8B923".
        const bool hex = fur.size() == 6 && std::ranges::all_of(fur, [](QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); });
        if (!hex) return emptyPicture(size);
        return done(petPortrait({.look = {.kind = core::Kind::frog, .fur = "#" + fur.toStdString()}, .mood = core::Mood::happy}, pixels));
    }
    if (kind == QLatin1String("pet") && parts.size() >= 3) {
        const auto look = looks_.pet(parts[1].toStdString());
        // The mood is part of the path, so a pet's new mood means a new path; strays are drawn
        // happy. An id that names no mood gives the empty picture.
        const auto mood = core::enumFromId<core::Mood>(parts[2].toStdString());
        if (!look || !mood) return emptyPicture(size);
        return done(petAvatar({*look, *mood, render::RGB::opaque(0xF1EEF4)}, pixels));
    }
    // A known kind with too few parts, such as "door/x", also ends here.
    return emptyPicture(size);
}

} // namespace kobble::ui
