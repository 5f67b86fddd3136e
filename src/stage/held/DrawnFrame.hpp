#pragma once

#include "scene/graph/Node.hpp"

#include <QRectF>
#include <QTransform>

namespace kobble::stage {

// What the node and its visible children draw, mapped by `toTarget` after the node's own transform.
QRectF drawnFrame(const scene::Node& node, const QTransform& toTarget = {});

} // namespace kobble::stage
