#pragma once

#include <QPointF>

namespace kobble::stage {

// What a project's drawn parts reach around them: the stage's chances for their sway and
// scatter, the finished project's flourishes in its own points (the rocket's smoke, the trophy's
// sparkle) and the sound of a rocket part taking off. The flourishes do nothing once the project
// is gone or wrecked.
class ProjectEffects {
public:
    virtual ~ProjectEffects() = default;
    // A uniform draw in [lo, hi).
    virtual double uniform(double lo, double hi) = 0;
    virtual void smoke(QPointF at) = 0;
    virtual void sparkle() = 0;
    virtual void rocketOff() = 0;
};

} // namespace kobble::stage
