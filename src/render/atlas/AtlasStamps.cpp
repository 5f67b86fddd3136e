#include "render/atlas/AtlasStamps.hpp"

#include "core/codec/RecordHash.hpp"
#include "render/atlas/AtlasPainter.hpp"

#include <QPainter>

#include <cmath>
#include <memory>

namespace kobble::render::atlas {
namespace {

// How far a stroke's outline reaches past its path: half its width where its caps and joins are
// round, flat or bevelled; a square cap's corner or a mitred join reaches further, taken as a
// whole width.
double reachPast(const AtlasStrokeStyle& style) {
    const bool rounded = (style.join == Qt::RoundJoin || style.join == Qt::BevelJoin) && style.cap != Qt::SquareCap;
    return rounded ? style.width / 2 : style.width;
}

// The bounds of what `commands` fill or stroke, the curves' own rather than their control
// points': a gull's picture is then no larger than its wings.
QRectF boundsOf(const AtlasTerrainCommands& commands) {
    QRectF bounds;
    for (const AtlasTerrainCommand& command : commands) {
        if (const auto* fill = std::get_if<AtlasTerrainCommand::Fill>(&command.mark)) {
            bounds |= fill->path.boundingRect();
        } else if (const auto* stroke = std::get_if<AtlasTerrainCommand::Stroke>(&command.mark)) {
            const double past = reachPast(stroke->style);
            bounds |= stroke->path.boundingRect().adjusted(-past, -past, past, past);
        }
    }
    return bounds;
}

// The pixels a picture of `commands` needs, from the pixel its origin lies in: a pixel more each way
// for the smoothed edges.
QRect reachOf(const AtlasTerrainCommands& commands, QPointF fraction, double pixelsPerPoint) {
    const QRectF bounds = boundsOf(commands);
    const QRectF reach(fraction + bounds.topLeft() * pixelsPerPoint, bounds.size() * pixelsPerPoint);
    const QPoint corner(static_cast<int>(std::floor(reach.left())) - 1, static_cast<int>(std::floor(reach.top())) - 1);
    const QPoint end(static_cast<int>(std::ceil(reach.right())) + 1, static_cast<int>(std::ceil(reach.bottom())) + 1);
    return {corner, QSize(end.x() - corner.x(), end.y() - corner.y())};
}

// Replays `commands` smoothed, from map points to pixels, with their origin at `origin` on the
// painter's device.
void replayFrom(QPainter& painter, const AtlasTerrainCommands& commands, QPointF origin, double pixelsPerPoint) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    replay(commands, painter);
}

} // namespace

AtlasQuarterPlace atlasQuarterPlace(QPointF pixels) {
    constexpr int q = AtlasQuarterPlace::quarters;
    const QPoint pixel(static_cast<int>(std::floor(pixels.x())), static_cast<int>(std::floor(pixels.y())));
    const QPoint quarters(static_cast<int>(std::lround((pixels.x() - pixel.x()) * q)),
                          static_cast<int>(std::lround((pixels.y() - pixel.y()) * q)));
    const QPoint whole(quarters.x() / q, quarters.y() / q);
    return {.pixel = pixel + whole, .quarter = quarters - whole * q};
}

AtlasMarksPicture atlasMarksPicture(const AtlasTerrainCommands& commands, QPointF fraction, double pixelsPerPoint) {
    const QRect reach = reachOf(commands, fraction, pixelsPerPoint);
    QImage image(reach.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter sprite(&image);
        replayFrom(sprite, commands, fraction - QPointF(reach.topLeft()), pixelsPerPoint);
    }
    return {.image = std::move(image), .corner = reach.topLeft()};
}

std::size_t AtlasStamps::KeptHash::operator()(const Kept& kept) const {
    std::size_t seed = std::hash<int>{}(static_cast<int>(kept.key.kind));
    core::hashCombine(seed, std::hash<std::string>{}(kept.key.colour));
    core::hashCombine(seed, std::hash<int>{}(kept.key.shape));
    core::hashCombine(seed, std::hash<long>{}(kept.key.quarters));
    core::hashCombine(seed, std::hash<long>{}(kept.key.pose));
    core::hashCombine(seed, std::hash<int>{}(kept.quarter.x() * AtlasQuarterPlace::quarters + kept.quarter.y()));
    return seed;
}

void AtlasStamps::forget() {
    pictures_.clear();
    sheets_.clear();
}

// On a cell of the sheets, or none when they are full.
std::optional<AtlasStamps::Picture> AtlasStamps::drawn(const AtlasTerrainCommands& commands, QPointF fraction) {
    const QRect reach = reachOf(commands, fraction, look_.pixelsPerPoint);
    const std::optional<AtlasSheetCell> room = sheets_.room(reach.size());
    if (!room) return std::nullopt;
    QPainter sprite(&sheets_.sheet(room->sheet));
    sprite.setClipRect(room->cell);
    replayFrom(sprite, commands, QPointF(room->cell.topLeft() - reach.topLeft()) + fraction, look_.pixelsPerPoint);
    return Picture{.at = *room, .corner = reach.topLeft()};
}

void AtlasStamps::begin(QPainter& painter, const QTransform& toPixels, double unit, bool dark) {
    painter_ = &painter;
    toPixels_ = toPixels;
    const Look look{.pixelsPerPoint = toPixels.m11(), .unit = unit, .dark = dark};
    if (!(look == look_)) {
        forget();
        look_ = look;
    }
}

QPointF AtlasStamps::onHalfPixels(QPointF at) const {
    const QPointF pixels = toPixels_.map(at);
    const QPointF halves(std::round(pixels.x() * 2) / 2, std::round(pixels.y() * 2) / 2);
    // A scale and a shift: undone by hand rather than by inverting the transform for every mover.
    return {(halves.x() - toPixels_.dx()) / toPixels_.m11(), (halves.y() - toPixels_.dy()) / toPixels_.m22()};
}

void AtlasStamps::stamp(const AtlasStampKey& key, QPointF at, const Marks& marks, double opacity) {
    const AtlasQuarterPlace place = atlasQuarterPlace(toPixels_.map(at));
    Kept kept{.key = key, .quarter = place.quarter};
    auto found = pictures_.find(kept);
    const QTransform transform = painter_->transform();
    const double painterOpacity = painter_->opacity();
    painter_->setOpacity(painterOpacity * opacity);
    if (found == pictures_.end()) {
        auto recorder = std::make_shared<AtlasTerrainRecorder>();
        marks(AtlasPaintContext::recording(recorder));
        if (const std::optional<Picture> picture = drawn(recorder->commands, place.fraction())) {
            found = pictures_.emplace(std::move(kept), *picture).first;
        } else {
            // Full, as at the closest zooms with their many large puffs: the rest is drawn live
            // rather than forgetting pictures the next frame needs again.
            painter_->setTransform(QTransform::fromTranslate(at.x(), at.y()) * toPixels_);
            replay(recorder->commands, *painter_);
        }
    }
    if (found != pictures_.end()) {
        const Picture& picture = found->second;
        painter_->resetTransform();
        painter_->drawImage(place.pixel + picture.corner, sheets_.sheet(picture.at.sheet), picture.at.cell);
    }
    painter_->setOpacity(painterOpacity);
    painter_->setTransform(transform);
}

// Without stamps the marks are drawn in place, live.
void AtlasPainter::stamp(const AtlasStampKey& key, QPointF at, const Stamped& marks, double opacity) const {
    if (stamps == nullptr) {
        marks(*this, at);
        return;
    }
    stamps->stamp(
        key, at,
        [&](const AtlasPaintContext& recording) {
            AtlasPainter shape = *this;
            shape.context = recording;
            marks(shape, QPointF());
        },
        opacity);
}

// Through stamps the radius is rounded to a quarter of a pixel, so a shape growing or pulsing
// over a few frames is drawn from a handful of pictures, and a whole growth of them fits.
void AtlasPainter::sizedStamp(AtlasStampKey key, QPointF at, double radius, double opacity, const Sized& shape) const {
    if (stamps == nullptr) {
        shape(*this, at, radius, white(opacity));
        return;
    }
    const double quarter = 1 / (4 * stamps->pixelsPerPoint());
    key.quarters = std::lround(radius / quarter);
    const double rounded = static_cast<double>(key.quarters) * quarter;
    stamp(
        key, at, [&](const AtlasPainter& on, QPointF origin) { shape(on, origin, rounded, white(1)); }, opacity);
}

} // namespace kobble::render::atlas
