/*
 * Paints the three pictures with QPainter into images returned by value. Each function opens a
 * Canvas, draws in points from back to front, since later shapes cover earlier ones, then ends the
 * painter and returns the image. Outlines come from VisitorShapes and pets from drawPortrait, and
 * no state is kept between calls.
 */
#include "render/visitors/VisitorPictures.hpp"

#include "render/pet/PetArtwork.hpp"
#include "render/theme/Theme.hpp"
#include "render/visitors/VisitorShapes.hpp"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace kobble::render::visitors {

namespace {

QColor hex(std::uint32_t rrggbb, double opacity = 1) {
    QColor colour = QColor::fromRgb(rrggbb);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

// A canvas of `size` points at `scale`, transparent, painted in points.
struct Canvas {
    // Declared before the painter, so the painter is destroyed first and does not outlive the
    // image it draws on.
    QImage image;
    QPainter painter;
    // Pixel sizes round up and stay at least one, so an empty size still gives an image that can
    // be painted: 36 by 18 points at 1.25 make 45 by 23 pixels.
    Canvas(QSizeF size, double scale)
        : image(std::max(1, static_cast<int>(std::ceil(size.width() * scale))),
                std::max(1, static_cast<int>(std::ceil(size.height() * scale))), QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }
};

// A pet sitting, its portrait `side` points square with its top-left at `at`.
void drawPortrait(QPainter& painter, const PetLook& look, core::Mood mood, QPointF at, double side, double scale,
                  bool mirrored = false) {
    // The art's canvas is padded: 140 units around the pet's 120.
    const auto art = PetArtwork::image(look, core::Pose::sit, mood, 0, side * 120 / 140, scale, mirrored);
    // A side of 140 asks for a 120-point pet, whose padded picture then fills the 140. Without
    // artwork the spot stays empty and the rest of the scene still stands.
    if (art) painter.drawImage(QRectF(at, QSizeF(side, side)), *art);
}

} // namespace

QImage visitorScene(const PetLook& stray, QSizeF size, double scale) {
    Canvas canvas(size, scale);
    QPainter& p = canvas.painter;
    const QRectF scene(QPointF(), size);
    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0, hex(0xCDEBF7));
    sky.setColorAt(1, hex(0xDDF1F8));
    p.fillRect(scene, sky);
    p.fillPath(Hill{.height = 0.42, .bulge = 0.1, .phase = 0.2}.path(scene), hex(0xA6DDB4));
    p.fillPath(Hill{.height = 0.3, .bulge = 0.08, .phase = 0.75}.path(scene), hex(0x6FBF8E));

    // The step across the scene, its top edge paler, its upper corners rounded.
    const QRectF step(26, size.height() - 150, size.width() - 52, 150);
    const auto roundedTop = [&](const QRectF& block, const QColor& colour) {
        QPainterPath shape;
        // The two rectangles overlap; the default odd-even rule would leave a hole there, while
        // winding fills the whole block.
        shape.setFillRule(Qt::WindingFill);
        shape.addRoundedRect(block, 12, 12);
        shape.addRect(block.adjusted(0, 12, 0, 0));
        p.fillPath(shape, colour);
    };
    roundedTop(step, Qt::white);
    roundedTop(QRectF(step.topLeft(), QSizeF(step.width(), 34)), hex(0xF1EFF4));

    // The stray sits on the step: its portrait ends 12 points into it.
    drawPortrait(p, stray, core::Mood::happy, QPointF((size.width() - 140) / 2, step.top() - 140 + 12), 140, scale);
    // Copying a QImage that is still being painted makes a deep copy; once the painter has ended,
    // the returned image shares the pixels.
    p.end();
    return canvas.image;
}

QImage feedBowl(bool filled, double scale) {
    Canvas canvas(QSizeF(36, 18), scale);
    QPainter& p = canvas.painter;
    const QRectF rect(0, 0, 36, 18);
    const QPainterPath outline = bowl(rect);
    p.fillPath(outline, Qt::white);
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::primary.light.qColor());
        p.drawEllipse(QRectF(3, 1, 30, 7));
    }
    // The food's brush would otherwise fill the bowl when its outline is drawn.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Theme::bubbleInk.light.qColor(), 2.2));
    p.drawPath(outline);
    p.end();
    return canvas.image;
}

QImage stageScene(const std::vector<PetLook>& performers, bool dimmed, QSizeF size, double scale) {
    Canvas canvas(size, scale);
    QPainter& p = canvas.painter;
    const double w = size.width();
    const double h = size.height();
    const double f = 0.2 * h;
    // Opacity applies to each shape as it is drawn, so lower shapes show faintly through the ones
    // above.
    if (dimmed) p.setOpacity(0.85);

    p.fillRect(QRectF(0, 0, w, h), hex(0x8E2347));
    p.fillRect(QRectF(0.14 * w, 0, 0.72 * w, h - f), hex(0x5B3F57));
    QPainterPath beam(QPointF(0.44 * w, 0.22 * h));
    beam.lineTo(0.56 * w, 0.22 * h);
    beam.lineTo(0.8 * w, h - f + 10);
    beam.lineTo(0.2 * w, h - f + 10);
    beam.closeSubpath();
    p.fillPath(beam, hex(0xFFFFFF, dimmed ? 0.04 : 0.1));

    const QRectF panel(0, 0, 0.16 * w, h - f);
    p.fillPath(curtain(panel), hex(0xC8325A));
    p.save();
    // The right curtain is the left one turned about its own centre line.
    p.translate(w, 0);
    // With the shift, x becomes w - x, so the panel lands between 0.84 w and w. The rect itself
    // keeps its left edge at 0, from which curtain() measures its sweep.
    p.scale(-1, 1);
    p.fillPath(curtain(panel), hex(0xC8325A));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xC8325A));
    // Centred on the top edge, so only the lower half shows, 0.08 h deep in the middle. The
    // overhang at both sides keeps some depth at the corners.
    p.drawEllipse(QRectF(-0.05 * w, -0.08 * h, 1.1 * w, 0.16 * h));

    const QRectF floor(0, h - f, w, f);
    p.fillPath(planks(floor, false), hex(0xA8693A));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(hex(0x7E4A26), 2));
    p.drawPath(planks(floor, true));
    p.setPen(Qt::NoPen);
    p.setBrush(hex(0xFFFFFF, dimmed ? 0.05 : 0.14));
    p.drawEllipse(QRectF(0.19 * w, h - f - 4, 0.62 * w, 26));

    // The performers stand on the planks, 18 points below the floor's top, the second one taller.
    const std::size_t count = std::min<std::size_t>(performers.size(), 3);
    const auto side = [](std::size_t n) { return n == 1 ? 120.0 : 100.0; };
    double row = 0;
    // With w = 400, three performers take 100 + 120 + 100 and two gaps of 20, or 360, so the first
    // starts at x = 20. An empty list draws no one.
    for (std::size_t n = 0; n < count; ++n) row += side(n) + (n > 0 ? 0.05 * w : 0);
    double x = (w - row) / 2;
    const double bottom = h - f + 18;
    for (std::size_t n = 0; n < count; ++n) {
        drawPortrait(p, performers[n], dimmed ? core::Mood::neutral : core::Mood::happy,
                     QPointF(x, bottom - side(n)), side(n), scale, n == 2);
        x += side(n) + 0.05 * w;
    }
    p.end();
    return canvas.image;
}

} // namespace kobble::render::visitors
