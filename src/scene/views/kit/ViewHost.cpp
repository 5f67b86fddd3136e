/*
 * Flips the y axis once at the root, so the views below lay out downwards from a top-left origin;
 * presses are tested against the frame that the last layout placed.
 */
#include "scene/views/kit/ViewHost.hpp"

namespace kobble::scene {

ViewHost::ViewHost(ViewPtr root) : root_(std::move(root)) {
    setYScale(-1);
    addChild(root_);
}

QSizeF ViewHost::layout(const Proposal& proposal) {
    const QSizeF size = root_->sizeThatFits(proposal);
    root_->place({{0, 0}, size});
    return size;
}

bool ViewHost::pressAt(QPointF point) const {
    if (!root_->frame().contains(point)) return false;
    const auto handler = root_->pressAt(point - root_->position());
    if (!handler) return false;
    handler();
    return true;
}

} // namespace kobble::scene
