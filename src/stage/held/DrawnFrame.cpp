/*
 * Unites the bounds of a node and its descendants in the target space by passing the accumulated
 * transform down; hidden children are skipped, but the starting node's own flag is not tested.
 */
#include "stage/held/DrawnFrame.hpp"

namespace kobble::stage {

QRectF drawnFrame(const scene::Node& node, const QTransform& toTarget) {
    const QTransform mapped = node.localTransform() * toTarget;
    QRectF frame;
    if (const QRectF own = node.contentBounds(); !own.isEmpty()) frame = mapped.mapRect(own);
    for (const auto& child : node.children()) {
        if (child->hidden()) continue;
        const QRectF inner = drawnFrame(*child, mapped);
        if (!inner.isEmpty()) frame = frame.isEmpty() ? inner : frame.united(inner);
    }
    return frame;
}

} // namespace kobble::stage
