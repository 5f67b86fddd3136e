#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace kobble::render::atlas {

// `n` points along each segment of `path`, the last on the segment's end, after each subpath's
// start. Quadratic curves, which QPainterPath keeps as cubics, sample at the same points; a
// closing line, which QPainterPath keeps as a line, samples as one (roads and the river are open).
std::vector<QPointF> sampledPoints(const QPainterPath& path, int n);

} // namespace kobble::render::atlas
