#include "content/text/Localization.hpp"
#include "render/paint/Fonts.hpp"
#include "render/paint/RGB.hpp"
#include "render/pet/PetArtwork.hpp"
#include "share/clip/ClipRenderer.hpp"
#include "share/text/TextBlock.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace kobble::share {

namespace {

using core::Mood;
using core::Pose;

constexpr double frameHeight = ClipRenderer::size.height();
constexpr std::uint32_t ink = 0x241F2B;

QColor colour(std::uint32_t rrggbb, double alpha = 1) {
    QColor made = render::RGB::opaque(rrggbb).qColor();
    made.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return made;
}

// The frame's rectangle (x, y, width, height) with (x, y) its lower-left corner, as the picture's
// rows run: downward.
QRectF up(double x, double y, double width, double height) {
    return {x, frameHeight - y - height, width, height};
}
QPointF up(double x, double y) {
    return {x, frameHeight - y};
}

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Where a pet stands: its feet on the line `y` at `x`.
struct Stand {
    double x;
    double y;
    bool flipped;
};
constexpr double walkDistance = 545.6;

// Draws the pet with its feet on the line `y` at `x`: its picture is a square w pixels wide
// with the feet 1/7 of w above its bottom edge. A pet whose picture cannot be made is left out.
void drawPet(QPainter& painter, const render::PetLook& look, Pose pose, Mood mood, int frame,
             double pointSize, double x, double y, bool flipped) {
    const auto picture = render::PetArtwork::image(look, pose, mood, frame, pointSize, 1, flipped);
    if (!picture) return;
    const double w = picture->width();
    painter.drawImage(up(x - w / 2, y - w / 7, w, w), *picture);
}

// `text` in the bold face at `pixels`, as a centred paragraph from the top of `frame`; lines that
// would run past its bottom are cut.
void drawBlock(QPainter& painter, const QString& text, int pixels, const QRectF& frame,
               const QColor& colour) {
    const TextBlock block(
        text, {.font = render::Fonts::artFont(pixels, true), .maxHeight = frame.height(), .centred = true},
        frame.width());
    block.draw(painter, frame.topLeft(), colour);
}

} // namespace

void ClipRenderer::drawFrame(QPainter& painter, double time) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBackdrop(painter);
    const Shot shot = shotAt(time);
    switch (shot.part) {
    case Shot::Part::title:
        drawTitle(painter, shot.alpha);
        break;
    case Shot::Part::scene:
        drawScene(painter, scenes_[static_cast<std::size_t>(shot.scene)], shot.local);
        break;
    case Shot::Part::end:
        drawEnd(painter, shot.alpha);
        break;
    }
}

void ClipRenderer::drawBackdrop(QPainter& painter) const {
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(QPointF(0, 0), size), colour(0xCDEBF7));
    // Two hills and the sun.
    painter.setBrush(colour(0xA6E0B9));
    painter.drawEllipse(up(-300, -500, 1680, 1200));
    painter.setBrush(colour(0x74C69A));
    painter.drawEllipse(up(-500, -800, 1880, 1260));
    painter.setBrush(colour(0xFFD66B));
    painter.drawEllipse(up(750, 1190, 200, 200));

    // A window with its title bar, buttons, a heading and three lines of text.
    const QRectF window = up(90, 760, 900, 520);
    const double left = 90;
    const QPainterPath frame = roundedPath(window, 28);
    painter.setBrush(Qt::white);
    painter.drawPath(frame);
    painter.strokePath(frame, QPen(colour(ink), 6));
    painter.fillRect(up(left + 3, windowTop - 70, window.width() - 6, 67), colour(0xF3F1F6));
    constexpr std::array<std::uint32_t, 3> buttons{0xFF5F57, 0xFEBC2E, 0x28C840};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        painter.setBrush(colour(buttons[i]));
        painter.drawEllipse(up(left + 30 + 40 * static_cast<double>(i), windowTop - 48, 24, 24));
    }
    painter.fillRect(up(left + 50, windowTop - 130, 360, 26), colour(0x36333D));
    for (int k = 1; k <= 3; ++k)
        painter.fillRect(up(left + 50, windowTop - 130 - 60 * k, window.width() - 140 - 60 * k, 16),
                         colour(0xE4E1EA));

    // The dock and its five icons.
    const QRectF dock = up(160, 120, 760, 130);
    painter.setBrush(colour(0xFFFFFF, 0.6));
    painter.drawPath(roundedPath(dock, 36));
    constexpr std::array<std::uint32_t, 5> icons{0x3D7BE5, 0x2FB34E, 0xFF375F, 0x36A3E0, 0xFF9F0A};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        painter.setBrush(colour(icons[i]));
        const double x = dock.left() + 40 + (dock.width() - 80) * static_cast<double>(i) / 5;
        painter.drawPath(roundedPath(up(x, 120 + 25, 80, 80), 20));
    }
}

void ClipRenderer::drawTitle(QPainter& painter, double alpha) const {
    const std::string day = content::L("DAY {day} IN THE HOUSEHOLD", {{"day", std::to_string(card_.day)}});
    drawChip(painter, QString::fromStdString(day), up(540, 1660), alpha);
    drawBlock(painter, QString::fromStdString(card_.title.empty() ? card_.headline : card_.title), 84,
              up(70, 1340, 940, 280), colour(ink, alpha));
    // The stars stand at full strength; only the texts fade in.
    drawPet(painter, card_.left.look, Pose::sit, card_.left.mood, 0, 240, 378, floor, false);
    if (card_.right)
        drawPet(painter, card_.right->look, Pose::sit, card_.right->mood, 0, 240, 702, floor, true);
}

void ClipRenderer::drawScene(QPainter& painter, const Scene& scene, double local) const {
    std::vector<const Cast*> actors;
    for (const int index : scene.actors)
        if (index >= 0 && static_cast<std::size_t>(index) < cast_.size() && actors.size() < 3)
            actors.push_back(&cast_[static_cast<std::size_t>(index)]);
    // Eight pose frames a second. The first two walk in over the window's top, from beyond the
    // left and right edges to a third of the way in; the third sits on the dock from the start.
    const int frame = static_cast<int>(8 * local);
    const double walked = walkDistance * std::min(local / walkSeconds, 1.0);
    const std::array<Stand, 3> stands{{{-200 + walked, windowTop, false},
                                       {size.width() + 200 - walked, windowTop, true},
                                       {size.width() / 2.0, floor, false}}};
    for (std::size_t i = 0; i < actors.size(); ++i) {
        const int actor = static_cast<int>(i);
        drawPet(painter, actors[i]->look, actorPose(scene.tag, actor, local), actorMood(scene.tag, actor),
                frame, 230, stands[i].x, stands[i].y, stands[i].flipped);
    }
    const double alpha = std::clamp((local - 0.3) * 3, 0.0, 1.0);
    drawChip(painter, QString::fromStdString(content::L(scene.tag)), up(540, 1640), alpha);
    drawBlock(painter, QString::fromStdString(scene.text), 56, up(80, 1380, 920, 230), colour(ink, alpha));
}

void ClipRenderer::drawEnd(QPainter& painter, double alpha) const {
    drawBlock(painter, QStringLiteral("Kobble"), 110, up(60, 1460, 960, 140), colour(ink, alpha));
    if (card_.showLink && !card_.domain.empty())
        drawBlock(painter,
                  QString::fromStdString(content::L("adopt yours · {domain}", {{"domain", card_.domain}})),
                  50, up(60, 1360, 960, 80), colour(0x4A4552, alpha));
    // Neighbours clap out of step.
    for (std::size_t i = 0; i < std::min<std::size_t>(cast_.size(), 3); ++i)
        drawPet(painter, cast_[i].look, Pose::clap, Mood::happy, static_cast<int>(i % 2), 220,
                size.width() * (0.25 + 0.25 * static_cast<double>(i)), floor, i == 2);
}

void ClipRenderer::drawChip(QPainter& painter, const QString& text, QPointF centre, double alpha) const {
    if (alpha <= 0) return;
    const QFont font = render::Fonts::artFont(40, true);
    const QFontMetricsF metrics(font);
    // A translation too long for the frame is cut rather than run off its edges.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, size.width() - 120);
    const double w = metrics.horizontalAdvance(shown);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(0xFFD9C2, alpha));
    painter.drawPath(roundedPath({centre.x() - w / 2 - 30, centre.y() - 36, w + 60, 72}, 36));
    painter.setFont(font);
    painter.setPen(colour(0x7A2E0C, alpha));
    // The baseline sits 14 below the centre in frame units, so 14 under it as the rows run.
    painter.drawText(QPointF(centre.x() - w / 2, centre.y() + 14), shown);
}

} // namespace kobble::share
