#include "ui/visitors/VisitorPictures.hpp"

#include "core/codec/EnumIds.hpp"
#include "render/theme/Theme.hpp"
#include "render/visitors/VisitorPictures.hpp"
#include "ui/panel/PetAvatars.hpp"
#include "ui/pets/PetPortraits.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

// "<w>x<h>" in points, each from 1 to 4000; none for anything else.
std::optional<QSizeF> pointSize(const QString& text) {
    const auto parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return std::nullopt;
    bool wide = false;
    bool high = false;
    const int w = parts[0].toInt(&wide);
    const int h = parts[1].toInt(&high);
    if (!wide || !high || w < 1 || h < 1 || w > 4000 || h > 4000) return std::nullopt;
    return QSizeF(w, h);
}

QImage nothing(QSize* size) {
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    if (size) *size = empty.size();
    return empty;
}

} // namespace

QImage VisitorPictures::requestImage(const QString& path, QSize* size, const QSize& requestedSize) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto kind = parts.value(0);
    const auto scaleFor = [&](double points) { return requestedSize.width() > 0 ? requestedSize.width() / points : 1.0; };
    const auto done = [&](QImage image) {
        if (size) *size = image.size();
        return image;
    };
    if (kind == QLatin1String("bowl")) return done(render::visitors::feedBowl(parts.value(1) == QLatin1String("1"), scaleFor(36)));
    if (kind == QLatin1String("door") && parts.size() >= 3) {
        const auto look = find_.stray(parts[1].toStdString());
        const auto points = pointSize(parts[2]);
        if (!look || !points) return nothing(size);
        return done(render::visitors::visitorScene(*look, *points, scaleFor(points->width())));
    }
    if (kind == QLatin1String("stage") && parts.size() >= 3) {
        const auto points = pointSize(parts[2]);
        if (!points) return nothing(size);
        std::vector<render::PetLook> performers;
        for (const auto& pet : parts.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (performers.size() == 3) break;
            if (const auto look = find_.pet(pet.toStdString())) performers.push_back(*look);
        }
        return done(render::visitors::stageScene(performers, parts[1] == QLatin1String("1"), *points, scaleFor(points->width())));
    }
    const int pixels = std::clamp(requestedSize.width() > 0 ? requestedSize.width() : 104, 1, 1024);
    if (kind == QLatin1String("stray") && parts.size() >= 2) {
        const auto look = find_.stray(parts[1].toStdString());
        if (!look) return nothing(size);
        return done(petAvatar({*look, core::Mood::happy, render::RGB::opaque(0xF1EEF4)}, pixels));
    }
    if (kind == QLatin1String("frog") && parts.size() >= 2) {
        const QString fur = parts[1];
        const bool hex = fur.size() == 6 && std::ranges::all_of(fur, [](QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); });
        if (!hex) return nothing(size);
        return done(petPortrait({.look = {.kind = core::Kind::frog, .fur = "#" + fur.toStdString()}, .mood = core::Mood::happy}, pixels));
    }
    if (kind == QLatin1String("pet") && parts.size() >= 3) {
        const auto look = find_.pet(parts[1].toStdString());
        const auto mood = core::enumFromId<core::Mood>(parts[2].toStdString());
        if (!look || !mood) return nothing(size);
        return done(petAvatar({*look, *mood, render::RGB::opaque(0xF1EEF4)}, pixels));
    }
    return nothing(size);
}

} // namespace kobble::ui
