#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace kobble::platform {

// The boxes that hold `region`: its parts, each with the parts nearer to it than `gap` in one box,
// so that a pet takes one window, not one for each band of its shape. No two boxes come nearer
// than `gap` to each other.
std::vector<QRect> tileBoxes(const QRegion& region, int gap);

} // namespace kobble::platform
