/*
 * Builds the two scene nodes a chase leaves lying about: a peel drawn from curves, scaled by the
 * pet's size, and a tinted copy of the runner's sprite. Both come back without a parent, so
 * placing them in the scene is up to the caller.
 */
#include "stage/chases/ChaseProps.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::stage::ChaseProps {

namespace {

constexpr double decoyBlend = 0.45;

QColor rgb(double r, double g, double b) { return QColor::fromRgbF(r, g, b); }

} // namespace

std::shared_ptr<scene::ShapeNode> bananaPeel(double size) {
    const double w = 0.3 * size;
    QPainterPath outline(QPointF(0, 0.18 * w));
    outline.quadTo(QPointF(-0.55 * w, 0.55 * w), QPointF(-w, 0.05 * w));
    outline.quadTo(QPointF(-0.6 * w, -0.05 * w), QPointF(-0.2 * w, 0));
    outline.quadTo(QPointF(0.55 * w, -0.08 * w), QPointF(w, 0.08 * w));
    outline.quadTo(QPointF(0.5 * w, 0.6 * w), QPointF(0, 0.18 * w));
    const QColor ink = rgb(0.14, 0.12, 0.17);
    // The outline stays at 1.2 for sizes up to 48, as 0.025 * 48 = 1.2, and thickens beyond that.
    const double line = std::max(0.025 * size, 1.2);
    auto peel = scene::ShapeNode::make(outline, {.fill = rgb(1, 0.84, 0.42), .stroke = ink, .lineWidth = line});
    auto stem = scene::ShapeNode::rect(QRectF(-0.09 * w, -0.11 * w, 0.18 * w, 0.22 * w), 0.05 * w,
                                       {.fill = rgb(0.45, 0.34, 0.2), .stroke = ink, .lineWidth = 0.8 * line});
    stem->setPosition(QPointF(0, 0.28 * w));
    peel->addChild(stem);
    return peel;
}

std::shared_ptr<scene::SpriteNode> decoy(const scene::SpriteNode& runner) {
    const scene::Texture& texture = runner.texture();
    QImage picture = texture.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the picture is moved into the texture; a QImage
        // must not be handed on while still being painted.
        QPainter painter(&picture);
        // SourceAtop tints only where the picture has pixels, so the transparent surround stays
        // clear instead of becoming a brown box.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.setOpacity(decoyBlend);
        painter.fillRect(picture.rect(), rgb(0.78, 0.6, 0.38));
    }
    auto node = scene::SpriteNode::make(texture.withPixels(std::move(picture)), runner.size());
    node->setAnchor(runner.anchor());
    return node;
}

} // namespace kobble::stage::ChaseProps
