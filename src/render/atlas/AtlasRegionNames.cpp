#include "render/atlas/AtlasRegionNames.hpp"

#include "content/atlas/AtlasPlaces.hpp"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::render::atlas {
namespace {

using content::atlas::AtlasLayout;
using content::atlas::Place;

// The pins' sizes, as the atlas view's QML draws them: every pin takes at least 44 × 44 points.
constexpr double kPinLeast = 44;
// A place: its disc, 40 points with the ring it wears while pets holiday there, 2 points above
// its name tag, which is 12 points wider and 2 taller than the name.
constexpr double kPlaceBadge = 40;
constexpr double kPlaceGap = 2;
constexpr double kTagPadding = 12;
constexpr double kTagRise = 2;
// The home: its house, 40 × 34, 2 points above a row of up to five 22-point pets that overlap by 6.
constexpr double kHomeWidth = 5 * 22 - 4 * 6;
constexpr double kHomeHeight = 34 + 2 + 22;
// A friend's cottage: a 28-point disc over a name tag at most 104 points wide.
constexpr double kCottageWidth = 104;
constexpr double kCottageDisc = 28;
// Room kept between a name and a pin.
constexpr double kClearance = 2;

// How far a name may move from its own spot: up to five times its height up or down, and up to
// its width sideways, in steps of a quarter of its height.
constexpr double kRise = 5;
constexpr double kSlide = 1;

QRectF centredOn(QPointF point, double width, double height) {
    return {point.x() - width / 2, point.y() - height / 2, width, height};
}

bool clearOf(const QRectF& box, const std::vector<QRectF>& pins) {
    return std::ranges::none_of(pins, [&](const QRectF& pin) { return box.intersects(pin); });
}

// Moves a name of `size` may make from its spot, nearest first: a step up or down costs half what
// one sideways does, as a name is wide and flat.
std::vector<QPointF> movesFor(QSizeF size) {
    const double step = size.height() / 4;
    const int rise = static_cast<int>(kRise * size.height() / step);
    const int slide = static_cast<int>(kSlide * size.width() / step);
    std::vector<QPointF> moves;
    for (int dy = -rise; dy <= rise; ++dy)
        for (int dx = -slide; dx <= slide; ++dx) moves.emplace_back(dx * step, dy * step);
    const auto cost = [step](QPointF move) { return std::pow(2 * move.x() / step, 2) + std::pow(move.y() / step, 2); };
    std::ranges::stable_sort(moves, {}, cost);
    return moves;
}

} // namespace

AtlasPinBoxes atlasPinBoxes(double w, double h, const QFontMetricsF& tags) {
    const auto grown = [](const QRectF& box) { return box.adjusted(-kClearance, -kClearance, kClearance, kClearance); };
    const double tagHeight = tags.height() + kTagRise;
    AtlasPinBoxes pins;
    for (const Place& place : Place::all()) {
        const double tag = tags.horizontalAdvance(QString::fromStdString(place.name())) + kTagPadding;
        pins.fixed.push_back(grown(centredOn({place.x * w, place.y * h}, std::max({kPinLeast, kPlaceBadge, tag}),
                                             std::max(kPinLeast, kPlaceBadge + kPlaceGap + tagHeight))));
    }
    pins.fixed.push_back(grown(centredOn({w / 2, h / 2}, kHomeWidth, kHomeHeight)));
    for (int slot = 0; slot < AtlasLayout::slots; ++slot) {
        const content::atlas::MapPoint at = AtlasLayout::point(slot);
        pins.cottages.push_back(
            grown(centredOn({at.x * w, at.y * h}, kCottageWidth, std::max(kPinLeast, kCottageDisc + kPlaceGap + tags.height()))));
    }
    return pins;
}

QRectF regionNameBox(QPointF spot, QSizeF size, const QPainterPath& region, const QRectF& canvas, const AtlasPinBoxes& pins) {
    const QRectF own = centredOn(spot, size.width(), size.height());
    std::vector<QRectF> every = pins.fixed;
    every.insert(every.end(), pins.cottages.begin(), pins.cottages.end());
    for (const std::vector<QRectF>* avoided : std::array<const std::vector<QRectF>*, 2>{&every, &pins.fixed}) {
        for (const QPointF move : movesFor(size)) {
            const QRectF box = own.translated(move);
            if (canvas.contains(box) && region.contains(box.center()) && clearOf(box, *avoided)) return box;
        }
    }
    return own;
}

} // namespace kobble::render::atlas
