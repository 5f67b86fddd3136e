#pragma once

#include "scene/views/kit/Layered.hpp"

#include <QColor>

namespace kobble::scene {

// A progress ring: a faint white track and, from the top clockwise, an arc of `progress` (clamped
// to 0.001…1, so an empty ring still shows a dot) in `colour`. Fills the frame it is given.
class NotchIslandRing : public Layered {
public:
    NotchIslandRing(double progress, QColor colour);
    static std::shared_ptr<NotchIslandRing> make(double progress, QColor colour) {
        return std::make_shared<NotchIslandRing>(progress, colour);
    }
    static double shown(double progress);
};

} // namespace kobble::scene
