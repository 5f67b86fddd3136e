/*
 * Scans the frames the card last reported; before the first layout, or in a gap between rows,
 * nothing matches and the answer is empty.
 */
#include "scene/views/menus/PetMenuModel.hpp"

namespace kobble::scene {

std::optional<std::string> PetMenuModel::row(QPointF point) const {
    for (const auto& [id, frame] : rowFrames_) {
        if (point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
            point.y() < frame.bottom())
            return id;
    }
    return std::nullopt;
}

} // namespace kobble::scene
