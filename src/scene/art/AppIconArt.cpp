/*
 * Draws the icon once per call into a square bitmap, in a fixed 1024-unit space scaled to the
 * pixels asked for. Sky, hill, cat and window are painted in that order inside the clip of a
 * rounded tile, then the speech bubble without the clip.
 */
#include "scene/art/AppIconArt.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/textures/PetCanvas.hpp"

#include <QPainter>
#include <QPainterPath>

namespace kobble::scene {

namespace {

constexpr int petPixels = 549;
// At this limit the 32-bit bitmap takes 8192 x 8192 x 4 bytes, or 256 MiB.
constexpr int maxPixels = 8192;

void fillEllipse(QPainter& p, QRectF box, std::string_view colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(hexColour(colour));
    p.drawEllipse(box);
}

} // namespace

std::optional<QImage> AppIconArt::render(int pixels, const PetArtist& artist) {
    if (pixels <= 0 || pixels > maxPixels) return std::nullopt;
    QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (icon.isNull()) return std::nullopt;
    icon.fill(Qt::transparent);

    render::PetLook cat;
    cat.fur = "#F2994A";
    const auto pet = PetCanvas::image(artist, {cat, core::Pose::peek, core::Mood::neutral, 0}, petPixels * 120.0 / 140.0, 1);

    const QColor ink = hexColour("#241F2B");
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1024-unit space, origin bottom left, y up.
    p.scale(pixels / 1024.0, -pixels / 1024.0);
    // A point's y becomes (1024 - y) * pixels / 1024: at 512 pixels, y = 924 lands on pixel row
    // 50.
    p.translate(0, -1024);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(100, 100, 824, 824), 185, 185);
    p.save();
    p.setClipPath(tile);
    p.fillRect(QRectF(100, 100, 824, 824), hexColour("#CDEBF7"));
    fillEllipse(p, {-100, -300, 1224, 620}, "#A6E0B9");
    if (pet) {
        // Upright: the picture runs downwards, so its top goes at the rectangle's top.
        const double bottom = 470 - petPixels * 32.0 / 140.0;
        p.save();
        // The picture spans y = 344.5 to 893.5. The window, painted later, reaches up to 484 and
        // hides its lower part, so the cat peeks over the edge.
        p.translate(512 - petPixels / 2.0, bottom + petPixels);
        p.scale(1, -1);
        p.drawImage(QRectF(0, 0, petPixels, petPixels), *pet);
        p.restore();
    }
    QPainterPath window;
    // The lower edge at 40 lies under the tile's at 100, so the clip cuts it off and the window
    // seems to run out of the icon.
    window.addRoundedRect(QRectF(150, 40, 724, 444), 40, 40);
    p.fillPath(window, Qt::white);
    p.strokePath(window, QPen(ink, 18));
    const std::string_view dots[] = {"#FF5F57", "#FEBC2E", "#28C840"};
    for (int i = 0; i < 3; ++i) fillEllipse(p, {210.0 + 56 * i, 410, 36, 36}, dots[i]);
    p.fillRect(QRectF(210, 334, 520, 26), hexColour("#E4E1EA"));
    p.fillRect(QRectF(210, 274, 380, 26), hexColour("#E4E1EA"));
    p.restore();

    QPainterPath box;
    box.addRoundedRect(QRectF(640, 690, 220, 130), 46, 46);
    QPainterPath tail;
    tail.moveTo(680, 694);
    tail.lineTo(650, 644);
    tail.lineTo(730, 694);
    tail.closeSubpath();
    // The tail reaches 4 units into the box, so the union has no gap between them.
    p.fillPath(box.united(tail), Qt::white);
    const QPen outline(ink, 14, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.strokePath(box, outline);
    QPainterPath edges;
    edges.moveTo(676, 690);
    edges.lineTo(650, 644);
    edges.lineTo(730, 690);
    p.strokePath(edges, outline);
    // Opens the box's outline into the tail. The 14-unit stroke around y = 690 covers 683 to 697
    // and this patch 682 to 698, so it must follow both strokes.
    p.fillRect(QRectF(683, 682, 40, 16), Qt::white);
    for (int i = 0; i < 3; ++i) fillEllipse(p, {690.0 + 44 * i, 741, 28, 28}, "#241F2B");
    return icon;
}

} // namespace kobble::scene
