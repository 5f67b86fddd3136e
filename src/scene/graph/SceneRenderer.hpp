#pragma once

#include "scene/graph/Scene.hpp"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kobble::scene {

// Draws a scene into an image of its size times the pixel ratio, and keeps what it drew so the
// next frame repaints only the pixels whose nodes moved, changed, came or went.
class SceneRenderer {
public:
    explicit SceneRenderer(double pixelRatio = 1) : pixelRatio_(pixelRatio) {}

    double pixelRatio() const { return pixelRatio_; }
    QSize pixelSize(const Scene& scene) const;
    // An image of the scene's pixel size, transparent.
    QImage blankImage(const Scene& scene) const;

    // Clears `target` and draws every node.
    void drawAll(Scene& scene, QImage& target);
    // Repaints, in `target` (the image of the previous frames), only what changed since the last
    // draw, and answers that region in pixels. Nothing changed: an empty region, nothing painted.
    QRegion drawChanges(Scene& scene, QImage& target);
    // The pixels the last draw may have touched: outside them its target is transparent.
    QRegion covered() const;

private:
    struct Item {
        const Node* node;
        QTransform world; // node points to target pixels
        double alpha;
        QRect bounds; // target pixels
        QPainterPath clip; // target pixels; empty: none
    };
    struct Drawn {
        QRect bounds;
        QTransform world;
        double alpha;
        double z;
        std::uint64_t revision;
    };

    // A node's drawing kept as pixels, made at a scale; `origin` is where its top left lies from
    // the node's whole-pixel position.
    struct Kept {
        std::uint64_t revision;
        double xScale, yScale;
        QImage pixels;
        QPoint origin;
    };

    std::vector<Item> collect(Scene& scene, std::unordered_map<std::uint64_t, Drawn>* drawn) const;
    QRegion diff(const std::unordered_map<std::uint64_t, Drawn>& now) const;
    void paint(const std::vector<Item>& items, const QRegion& region, QImage& target);
    void draw(QPainter& painter, const Item& item);
    const Kept& kept(const Item& item);
    // Forgets the kept drawings of nodes no longer drawn.
    void keepOnly(const std::unordered_map<std::uint64_t, Drawn>& drawn);

    double pixelRatio_;
    std::unordered_map<std::uint64_t, Drawn> last_;
    std::unordered_map<std::uint64_t, Kept> kept_;
};

} // namespace kobble::scene
