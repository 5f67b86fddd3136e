/*
 * Paints the tray icon from vector shapes placed in units of an 18-unit square, scaled to the
 * wanted pixel height. The body comes first, then the star and the dot, which erase part of it
 * before drawing themselves, and last the paws to its right. Erasing relies on switching the
 * painter to Clear and back to SourceOver, so the order of the steps matters.
 */
#include "platform/tray/MenuBarIcon.hpp"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::platform {

namespace {

constexpr double bodyLineWidth = 1.7;
constexpr double starLineWidth = 1.2;

struct Eyes {
    std::array<QPointF, 2> centres;
    double radius;
};
constexpr Eyes filledEyes{{QPointF(7, 6), QPointF(11, 6)}, 0.98};
constexpr Eyes outlineEyes{{QPointF(7.3, 6.6), QPointF(10.7, 6.6)}, 0.8};

void fillEyes(QPainter& painter, const Eyes& eyes) {
    for (const QPointF& centre : eyes.centres) painter.drawEllipse(centre, eyes.radius, eyes.radius);
}

// Eight points around (15.9, 2.1), tips at distance 2.1 alternating with notches at about 0.85,
// which gives four points.
QPolygonF starPolygon() {
    return QPolygonF({QPointF(15.9, 0), QPointF(16.50104, 1.49896), QPointF(18, 2.1), QPointF(16.50104, 2.70104),
                      QPointF(15.9, 4.2), QPointF(15.29896, 2.70104), QPointF(13.8, 2.1), QPointF(15.29896, 1.49896)});
}

} // namespace

// Mirrored about x = 9. The 1.7 wide stroke adds 0.85 on each side, so the sides at 1.775 and
// 16.225 reach 0.925 and 17.075, inside the square.
QPainterPath MenuBarIcon::silhouettePath() {
    QPainterPath path(QPointF(1.775, 15.29));
    path.lineTo(1.775, 9.765);
    path.cubicTo(QPointF(1.775, 8.82609), QPointF(2.53609, 8.065), QPointF(3.475, 8.065));
    path.lineTo(4.75, 8.065);
    path.lineTo(4.75, 2.71);
    path.lineTo(7.47, 4.665);
    path.cubicTo(QPointF(8.49, 4.4525), QPointF(9.51, 4.4525), QPointF(10.53, 4.665));
    path.lineTo(13.25, 2.71);
    path.lineTo(13.25, 8.065);
    path.lineTo(14.525, 8.065);
    path.cubicTo(QPointF(15.46391, 8.065), QPointF(16.225, 8.82609), QPointF(16.225, 9.765));
    path.lineTo(16.225, 15.29);
    return path;
}

// The toes span 0.25 to 10.75 across and the shapes 0.2 to 9.7 down, which fits the 11 by 10 box.
// Moving a shape means checking this again.
QPainterPath MenuBarIcon::pawPath() {
    QPainterPath paw;
    paw.addEllipse(QPointF(5.5, 7.1), 3.1, 2.6);
    for (const QPointF toe : {QPointF(1.5, 4.3), QPointF(4, 1.8), QPointF(7, 1.8), QPointF(9.5, 4.3)})
        paw.addEllipse(toe, 1.25, 1.6);
    return paw;
}

QColor MenuBarIcon::pawColour(int chaosLevel) {
    // Levels below 1 take the first colour; 4 and 5 share the last.
    switch (std::clamp(chaosLevel, 1, 5)) {
    case 1: return QColor(0xE0, 0xA1, 0x00);
    case 2: return QColor(0xE5, 0x8A, 0x00);
    case 3: return QColor(0xE5, 0x67, 0x1A);
    default: return QColor(0xD6, 0x45, 0x45);
    }
}

double MenuBarIcon::width(int chaosLevel) {
    const int paws = std::clamp(chaosLevel, 0, 5);
    // Without this return, no paws would still add the space and subtract a gap: 18 + 3 - 2 = 19.
    // Three paws give 18 + 3 + 33 + 4 = 58.
    if (paws == 0) return side;
    return side + pawSpace + paws * pawWidth + (paws - 1) * pawGap;
}

QImage MenuBarIcon::image(bool outline, bool star, bool dot, int pixels, QColor ink, int chaosLevel) {
    if (pixels < 1) return {};
    const int paws = std::clamp(chaosLevel, 0, 5);
    // Rounded up so the last paw is not cut: 22 pixels at level 1 give 22 * 32 / 18 = 39.1, so 40
    // wide.
    QImage image(static_cast<int>(std::ceil(pixels * width(paws) / side)), pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / side, pixels / side);
    const QPen bodyPen(ink, bodyLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QBrush inkBrush(ink);

    QPainterPath body = silhouettePath();
    if (outline) {
        painter.strokePath(body, bodyPen);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkBrush);
        fillEyes(painter, outlineEyes);
    } else {
        // The fill would close the shape by itself, but the stroke needs this to draw the bottom
        // edge.
        body.closeSubpath();
        painter.fillPath(body, inkBrush);
        painter.strokePath(body, bodyPen); // grows the shape by half the line width all round
        // Clear makes the eyes holes in the body; the brush colour does not show, just the shape
        // counts.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkBrush);
        fillEyes(painter, filledEyes);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    if (star) {
        QPainterPath starPath;
        starPath.addPolygon(starPolygon());
        starPath.closeSubpath();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        // Clears 0.6 to either side of the star's edge; the fill below restores the inner half,
        // leaving the outer half as margin.
        painter.strokePath(starPath, QPen(ink, starLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillPath(starPath, inkBrush);
    }
    if (dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkBrush);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        // The 8 wide hole and the 5 wide dot share the centre (14, 14), leaving a clear ring of
        // 1.5.
        painter.drawEllipse(QRectF(10, 10, 8, 8));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawEllipse(QRectF(11.5, 11.5, 5, 5));
    }
    // Centred on the pet's height, each in its own box.
    const double pawTop = (side - pawHeight) / 2;
    // Paws start at x = 21 and step by 13, all in the colour of the clamped level.
    for (int paw = 0; paw < paws; ++paw)
        painter.fillPath(pawPath().translated(side + pawSpace + paw * (pawWidth + pawGap), pawTop), pawColour(paws));
    return image;
}

} // namespace kobble::platform
