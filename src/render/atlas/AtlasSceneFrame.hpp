#pragma once

#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasSprites.hpp"

#include <QPointF>

#include <initializer_list>
#include <optional>
#include <vector>

namespace kobble::render::atlas {

// Where a place's scene is drawn: offsets from its centre and sizes in the painter's unit, so a
// scene keeps its shape at every canvas size.
struct AtlasSceneFrame {
    const AtlasPainter& painter;
    QPointF c;
    AtlasSprites sprites{painter};

    QPointF at(double dx, double dy) const { return c + QPointF(dx, dy) * painter.u; }
    double s(double size) const { return size * painter.u; }

    void rect(double left, double top, double width, double height, const QBrush& shading) const;
    void polygon(std::initializer_list<QPointF> offsets, const QBrush& shading) const;
    void line(QPointF from, QPointF to, double width, const QBrush& shading, Qt::PenCapStyle cap = Qt::FlatCap,
              std::vector<double> dash = {}) const;
    void ellipse(QPointF centre, double rx, double ry, const QBrush& shading) const;
    void ring(QPointF centre, double rx, double ry, double width, const QBrush& shading) const;
};

// Calls `draw` with the frame of every place, in the atlas's order, or of the one place of the
// atlas equal to `only`.
template <class Draw>
void forEachScene(const AtlasPainter& painter, const std::optional<content::atlas::Place>& only, Draw&& draw) {
    for (const content::atlas::Place& place : content::atlas::Place::all()) {
        if (only && *only != place) continue;
        draw(place.id, AtlasSceneFrame{painter, painter.at(place.x, place.y)});
    }
}

} // namespace kobble::render::atlas
