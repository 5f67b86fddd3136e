#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "stage/types/EventTime.hpp"

#include <QPointF>
#include <vector>

namespace kobble::stage {

struct PointerSample {
    core::Date at;
    QPointF point;
};

// The pet held by the left button, from the press to the release.
struct Drag {
    // Kept however many events came within the throw's last tenth of a second, up to this many.
    static constexpr std::size_t maxSamples = 512;
    // Farther than this from the press, the pet is picked up.
    static constexpr double deadZone = 4;

    core::Uuid pet;
    QPointF offset; // pointer less the pet's position at the press
    core::Date start;
    QPointF startPoint;
    std::vector<PointerSample> samples; // oldest first
    bool moved = false;                 // the pet is picked up
    EventTime startEvent;               // the press's own time

    // On the stage's clock: the event's time as far after the press as the desktop says it came,
    // or `arrived` where either event came without a time.
    core::Date timeOf(EventTime event, core::Date arrived) const;
    // Keeps the samples a throw may still be worked out from.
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
