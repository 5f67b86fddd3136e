#include "platform/stage/OverlayBoxes.hpp"

namespace kobble::platform {

std::vector<QRect> tileBoxes(const QRegion& region, int gap) {
    std::vector<QRect> boxes;
    for (const QRect& part : region) {
        QRect box = part;
        // A box that takes in a neighbour may come near another one it then takes in too.
        for (auto near = boxes.begin(); near != boxes.end();) {
            if (near->adjusted(-gap, -gap, gap, gap).intersects(box)) {
                box |= *near;
                boxes.erase(near);
                near = boxes.begin();
            } else {
                ++near;
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace kobble::platform
