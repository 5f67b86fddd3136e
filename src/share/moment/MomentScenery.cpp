/*
 * Draws the ledges, pets and props of one frame through that frame's Projection. Pets and props go
 * through placeAt(), which moves the painter's origin to the thing's position, so their picture
 * rectangles are given relative to it. placeAt() and drawWindow() leave the painter changed, so
 * their callers wrap them in save() and restore(). petPixels() chooses the size at which a pet's
 * picture is made before drawPet() places it.
 */
#include "share/moment/MomentScenery.hpp"

#include "render/paint/HexColour.hpp"
#include "render/pet/PetArtwork.hpp"
#include "share/moment/MomentPaint.hpp"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kobble::share::MomentScenery {

namespace {

using MomentPaint::rounded;
using MomentPaint::withAlpha;

// The ledge's rectangle in pixels, y down.
QRectF pixels(const audio::ReelRect& rect, const MomentPath::Projection& view) {
    // The flip of y makes the stage's upper edge, y + height, the top in pixels.
    return QRectF(QPointF(view.x(rect.x), view.y(rect.y + rect.height)),
                  QPointF(view.x(rect.x + rect.width), view.y(rect.y)))
        .normalized();
}

void drawWindow(QPainter& painter, const QRectF& r, double scale) {
    // At scale 2 a window of 400 by 40 pixels gets min(100, 10, 24) = 10, so small windows keep
    // straight edges between their corners.
    const double radius = std::min({r.width() * 0.25, r.height() * 0.25, 12 * scale});
    const QPainterPath card = rounded(r, radius);
    painter.fillPath(card, withAlpha("#FFFFFF", 0.94));
    painter.strokePath(card, QPen(withAlpha("#241F2B", 0.85), std::max(2.5 * scale, 2.0)));
    // At most half the window's height: 20 rather than 56 pixels in that same window.
    const double bar = std::min(28 * scale, r.height() * 0.5);
    // Painted after the outline, hence the inset of 2 pixels, which keeps the bar off the card's
    // edge.
    painter.fillRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, bar - 2), render::hexColour("#F3F1F6"));
    const double dot = 0.38 * bar;
    // The dots start at 1, 2.6 and 4.2 dot widths and end at 5.2. A window no wider than 8 of them
    // gets none: with a bar of 20 pixels a dot is 7.6, so the limit is 60.8.
    if (!(8 * dot < r.width())) return;
    painter.setPen(Qt::NoPen);
    const std::array<std::string_view, 3> colours{"#FF5F57", "#FEBC2E", "#28C840"};
    for (std::size_t j = 0; j < colours.size(); ++j) {
        painter.setBrush(render::hexColour(colours[j]));
        painter.drawEllipse(QRectF(r.left() + (1.6 * static_cast<double>(j) + 1) * dot,
                                   r.top() + bar / 2 - dot / 2, dot, dot));
    }
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Moves to the thing's place and turns and scales about it. Stage angles run counter-clockwise
// with y up, so on the frame (y down) they turn the other way.
void placeAt(QPainter& painter, audio::ReelPoint position, double rotation, audio::ReelSize scale,
             double alpha, const MomentPath::Projection& view) {
    painter.setOpacity(std::min(alpha, 1.0));
    // The order matters: the last call acts on the picture first, so it is scaled along its own
    // axes, then turned, then moved. Any other order would skew it or shift it from its place.
    painter.translate(view.x(position.x), view.y(position.y));
    painter.rotate(-degrees(rotation));
    painter.scale(scale.width, scale.height);
}

} // namespace

QColor groundColour(scene::Backdrop backdrop) {
    switch (backdrop) {
    case scene::Backdrop::meadow:
        return render::hexColour("#74C69A");
    case scene::Backdrop::sunset:
        return render::hexColour("#B9572E");
    case scene::Backdrop::paper:
        return render::hexColour("#E8DFCF");
    case scene::Backdrop::night:
        return render::hexColour("#1D284B");
    case scene::Backdrop::green:
        return render::hexColour("#00B140");
    }
    // Reached for a value none of the cases names. Without a default label, compilers can warn
    // about a backdrop missing from the switch.
    return render::hexColour("#74C69A");
}

void drawLedges(QPainter& painter, const std::vector<audio::ReplayLedge>& ledges,
                const MomentPath::Projection& view, const QColor& ground) {
    // Also undoes the pen and brush that drawWindow() sets.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const audio::ReplayLedge& ledge : ledges) {
        const QRectF r = pixels(ledge.rect, view);
        switch (ledge.kind) {
        case audio::ReplayLedge::Kind::window:
            drawWindow(painter, r, view.scale);
            break;
        case audio::ReplayLedge::Kind::dock:
            painter.fillPath(rounded(r, std::min(18 * view.scale, r.height() / 3)),
                             withAlpha("#FFFFFF", 0.6));
            break;
        case audio::ReplayLedge::Kind::ground:
            // Runs 4,000 pixels past either side and 6,000 down from its top, whatever the ledge's
            // own height, to reach beyond the frame's edges.
            painter.fillRect(QRectF(r.left() - 4000, r.top(), r.width() + 8000, 6000), ground);
            break;
        }
    }
    painter.restore();
}

std::optional<int> petPixels(double pointSize, double scale) {
    // Steps of 4 pixels let a slow zoom reuse cached pictures: 101.3 becomes 100. The least size
    // is 8.
    const double size = std::max(std::round(pointSize * scale / 4) * 4, 8.0);
    // Tested before the cast to int, and negated so that NaN gives none too.
    if (!(std::ceil(size * render::PetArtwork::canvasUnits / 120) <= render::PetArtwork::maxImagePixels))
        return std::nullopt;
    return static_cast<int>(size);
}

void drawPet(QPainter& painter, const audio::ReplayPet& pet, const QImage& picture,
             const MomentPath::Projection& view) {
    painter.save();
    placeAt(painter, pet.position, pet.rotation, pet.scale, pet.alpha, view);
    const double w = picture.width();
    // The origin lies 6/7 down the square: at 140 pixels it reaches from 120 above the position to
    // 20 below. The picture's width is already in frame pixels, so view.scale is not applied
    // again.
    painter.drawImage(QRectF(-w / 2, -w * 6 / 7, w, w), picture);
    painter.restore();
}

void drawProp(QPainter& painter, const audio::ReplayProp& prop, const QImage& picture,
              const MomentPath::Projection& view) {
    painter.save();
    placeAt(painter, prop.position, prop.rotation, prop.scale, prop.alpha, view);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = view.scale;
    const audio::ReelRect& b = prop.bounds;
    // The bounds are stage points relative to the position, y up. At scale 2, a box at (-10, 0) of
    // 20 by 30 becomes (-20, -60) of 40 by 60, standing on the position.
    painter.drawImage(QRectF(b.x * s, -(b.y + b.height) * s, b.width * s, b.height * s), picture);
    painter.restore();
}

} // namespace kobble::share::MomentScenery
