#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <QPointF>
#include <vector>

namespace kobble::stage {

struct PointerSample {
    core::Date at;
    QPointF point;
};

// The pet held by the left button, from the press to the release.
struct Drag {
    static constexpr std::size_t maxSamples = 6;
    // Farther than this from the press, the pet is picked up.
    static constexpr double deadZone = 4;

    core::Uuid pet;
    QPointF offset; // pointer less the pet's position at the press
    core::Date start;
    QPointF startPoint;
    std::vector<PointerSample> samples; // oldest first
    bool moved = false;                 // the pet is picked up

    void addSample(PointerSample sample);
};

// A press on a pet's held item: drags go to the item until the release.
struct HeldPress {
    core::Uuid pet;
    QPointF start;
    int clicks = 1;
};

// The velocity a pet is thrown with when released at `release` at `point`: from the samples of
// the last tenth of a second only, so a pause before letting go drops the pet instead of throwing
// it with the speed of a move long past. Each component is limited to ±2400 points a second.
QPointF throwVelocity(const std::vector<PointerSample>& samples, core::Date release, QPointF point);

} // namespace kobble::stage
