#pragma once

#include "scene/graph/ChangedPixels.hpp"
#include "scene/graph/Scene.hpp"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace kobble::scene {

class PixelRows;

// Draws a scene into an image of its size times the pixel ratio, and keeps what it drew so the
// next frame repaints only the pixels whose nodes moved, changed, came or went.
class SceneRenderer {
public:
    explicit SceneRenderer(double pixelRatio = 1);
    ~SceneRenderer();
    SceneRenderer(SceneRenderer&&) noexcept;
    SceneRenderer& operator=(SceneRenderer&&) noexcept;

    double pixelRatio() const { return pixelRatio_; }
    QSize pixelSize(const Scene& scene) const;
    // An image of the scene's pixel size, transparent.
    QImage blankImage(const Scene& scene) const;

    // Clears `target` and draws every node.
    void drawAll(Scene& scene, QImage& target);
    // Repaints, in `target` (the image of the previous frames), only what changed since the last
    // draw, and answers rectangles that hold every pixel whose value changed, which may overlap,
    // until the next draw: the rectangles repainted, or where only pictures repainted in place
    // (nothing moved, came or went) lie, the parts of them that changed. Nothing changed: none,
    // nothing painted.
    const std::vector<QRect>& drawChanges(Scene& scene, QImage& target);
    // The pixels the last draw may have touched: outside them its target is transparent.
    QRegion covered() const;
    // Between frames: makes the drawings of the nodes the scene was told will show soon, kept for
    // them (or for the next nodes, should they not show by the end of the next frame), with what
    // the painter makes of their paths and room to draw them scaled, and the pixels the turned
    // sprites' next drawings will need.
    void drawAhead(Scene& scene);

private:
    // A node's drawing kept as pixels, made at a scale; `origin` is where its top left lies from
    // the node's whole-pixel position, and `inked` holds its pixels that are not clear.
    struct Kept {
        std::uint64_t revision;
        double xScale, yScale;
        QImage pixels;
        QPoint origin;
        QRect inked;
    };
    // A cut the children of a clipping node are drawn within (target pixels), and the pixels it may
    // reach.
    struct Cut {
        QPainterPath path;
        QRect bounds;
    };
    struct Item {
        const Node* node;
        QTransform world; // node points to target pixels
        double alpha;
        double z;
        QRect bounds;   // target pixels
        const Cut* cut; // none: not cut
        // The pixels copied for it, as a kept drawing or a node's own copy; none: drawn in place.
        std::optional<Node::PixelCopy> copy;
        // A drawing kept at another scale, drawn scaled in its place while the node's scale moves.
        const Kept* standIn;
    };
    // An item as a changed rectangle draws it: the pixels it may touch there, the part of them
    // drawn by the painter (where earlier items drew, or all of them for a drawing that is not a
    // plain copy), and the pieces of `fills_` it copies onto clear pixels, filling them whole.
    // `blended`: its painted part is blended row by row without the painter: a copy's, faded or
    // not, or a stand-in's drawn scaled apart first.
    struct Step {
        const Item* item;
        QRect area;
        QRect painted;
        std::size_t firstFill;
        std::size_t fills;
        bool blended;
    };
    struct Drawn {
        std::uint64_t id;
        QRect bounds;
        QTransform world;
        double alpha;
        double z;
        std::uint64_t revision;
    };
    // In order of their ids, so that two frames compare in one pass.
    using DrawnNodes = std::vector<Drawn>;
    using KeptDrawings = std::unordered_map<std::uint64_t, Kept>;

    QTransform sceneToPixels(const Scene& scene) const;
    // Fills `now_`, `items_` with what may show on `target`, in the tree's order, `drawingOrder_`
    // with them in drawing order, and `cuts_` with the cuts they are drawn within.
    void collect(Scene& scene, const QImage& target);
    void collect(const Node& node, const QTransform& parent, double alpha, double z, const Cut* cut);
    // Fills `changed_` with the few rectangles of `target` that cover every change.
    void diff();
    // Repaints `rects` of `target`, one after the other: they may overlap. `fromClear`: `target`
    // is clear outside the bounds drawn last, so only those are cleared.
    void paint(const std::vector<QRect>& rects, QImage& target, bool fromClear);
    // Fills `stale_` with the parts of `rect` that the last frame drew on, as a few disjoint
    // rectangles: the rest of it is clear already.
    void findStale(const QRect& rect);
    // Fills `steps_` with what draws in `rect`, in drawing order, `fills_` with the pieces copied
    // onto clear pixels (only with `pixels`, which copies them), and `holes_` with the same pieces
    // in order of their left edges.
    void plan(const QRect& rect, bool pixels);
    void draw(QPainter& painter, const Item& item);
    static QTransform standInTransform(const Item& item);
    // Draws an item's stand-in scaled onto `scaled_` and blends the `area` of it (target pixels)
    // on, without beginning a painter on the target.
    void blendScaled(const PixelRows& pixels, const QRect& area, const Item& item);
    // Grows the pixels stand-ins are drawn scaled on to hold `area`.
    void fitScaled(QSize area);
    // The node's drawing in `frame` (sorted by id); none when it was not drawn there.
    static const Drawn* find(const std::vector<Drawn>& frame, std::uint64_t id);
    bool drawn(std::uint64_t id) const;
    // The node's drawing kept at the scale of `drawing`, made when there is none. While the scale
    // moves from frame to frame (the node grows or shrinks), one kept at a scale near enough
    // stands in: made anew each frame, it would cost a drawing a frame.
    const Kept& kept(const Node& node, const QTransform& drawing);
    // Whether the node was drawn at another scale the last frame.
    bool scaling(std::uint64_t id, const QTransform& drawing) const;
    // The place to keep a drawing of `size` pixels for a node that has none: a spare one, of that
    // size when there is one.
    KeptDrawings::iterator keepFor(std::uint64_t id, QSize size);
    // Forgets the kept drawings of nodes no longer drawn, and makes this frame the last.
    void endFrame();

    double pixelRatio_;
    DrawnNodes last_;
    KeptDrawings kept_;
    // The kept drawings of nodes no longer drawn, with their pixels, for the next nodes to keep
    // theirs in: every puff of dust is new nodes whose drawings come and go within a second.
    std::vector<KeptDrawings::node_type> spareKept_;
    qsizetype spareBytes_ = 0;
    // Filled anew each frame, held on to so that a frame allocates none of them once the scene is
    // steady.
    DrawnNodes now_;
    QRect target_;
    std::vector<Item> items_;
    std::vector<const Item*> drawingOrder_; // by z, then in the tree's order
    // The frame's cuts, where its items find them: a deque keeps each in its place as more come.
    std::deque<Cut> cuts_;
    std::vector<QRect> changed_;
    QPainterPath sceneClip_; // the scene's own cut, as last drawn
    // The bounds, old and new, of the drawings that moved, came or went this frame.
    std::vector<QRect> moved_;
    // The parts of `changed_` whose pixels the frame changed, and what finds them.
    std::vector<QRect> sent_;
    ChangedPixels changes_;
    std::vector<Step> steps_;
    std::vector<QRect> fills_;
    std::vector<QRect> holes_;
    std::vector<QRect> stale_;
    std::vector<QRect> staleHoles_; // the holes within one of them
    // Made once, begun on the target for a frame that blends or draws and ended with the frame:
    // a kept painter costs no allocation of its own each frame, where a new one would.
    std::unique_ptr<QPainter> painter_;
    // Where small stand-ins are drawn scaled before they are blended on; grown to the largest yet.
    QImage scaled_;
};

} // namespace kobble::scene
