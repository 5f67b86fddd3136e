/*
 * Turns shapes given as offsets from a scene's centre into canvas paths, positions through at()
 * and lengths through s(), and paints them with the frame's painter. With the centre at (100, 100)
 * and a unit of 2, rect(18, -6, 3.5, 3) fills a box 7 by 6 whose top left corner is (136, 88).
 */
#include "render/atlas/AtlasSceneFrame.hpp"

namespace kobble::render::atlas {

void AtlasSceneFrame::rect(double left, double top, double width, double height, const QBrush& shading) const {
    QPainterPath box;
    box.addRect(QRectF(at(left, top), QSizeF(s(width), s(height))));
    painter.context.fill(box, shading);
}

// The offsets must follow the outline in order, since the path joins them as listed.
void AtlasSceneFrame::polygon(std::initializer_list<QPointF> offsets, const QBrush& shading) const {
    std::vector<QPointF> points;
    points.reserve(offsets.size());
    for (const QPointF& d : offsets) points.push_back(at(d.x(), d.y()));
    painter.context.fill(AtlasPainter::path(points, true), shading);
}

// The width is scaled by the unit but the dash lengths are passed on as given, so a caller who
// wants them to grow with the map must scale them first.
void AtlasSceneFrame::line(QPointF from, QPointF to, double width, const QBrush& shading, Qt::PenCapStyle cap,
                           std::vector<double> dash) const {
    QPainterPath stroke;
    stroke.moveTo(at(from.x(), from.y()));
    stroke.lineTo(at(to.x(), to.y()));
    painter.context.stroke(stroke, shading, atlasLine(s(width), cap, Qt::MiterJoin, std::move(dash)));
}

void AtlasSceneFrame::ellipse(QPointF centre, double rx, double ry, const QBrush& shading) const {
    painter.fillEllipse(at(centre.x(), centre.y()), s(rx), s(ry), shading);
}

void AtlasSceneFrame::ring(QPointF centre, double rx, double ry, double width, const QBrush& shading) const {
    painter.context.stroke(AtlasPainter::ellipse(at(centre.x(), centre.y()), s(rx), s(ry)), shading,
                           atlasLine(s(width)));
}

} // namespace kobble::render::atlas
