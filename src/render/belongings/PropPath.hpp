#pragma once

#include "render/belongings/PropPiece.hpp"

#include <QPainterPath>

namespace kobble::render {

// The outline of a piece's shape in prop units, y up: rounded rectangles keep each corner within
// half their side, polygons are closed and lines left open.
QPainterPath propPath(const PropPiece::Shape& shape);

} // namespace kobble::render
