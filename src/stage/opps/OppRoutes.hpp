#pragma once

#include "stage/climb/ClimbRun.hpp"
#include "stage/geometry/Surface.hpp"

#include <QPointF>
#include <optional>

namespace kobble::stage {

struct OppBody;
struct OppRun;
struct StageParts;

// Where a visitor can get to from where it stands, over the stage's surfaces as they are now: a
// leap onto a surface nearer its victim, a window wall it can climb, and whether a surface is in
// its reach at all. Asks only; moves nothing.
class OppRoutes {
public:
    explicit OppRoutes(const StageParts& parts);

    // A leap from `from`: where it takes off and lands.
    struct Hop {
        double takeoffX = 0;
        QPointF land;
        Surface onto;
    };
    // How far surface `s` is from the victim on `to` at `victimX` (lower is nearer).
    double hopScore(const Surface& s, const Surface& to, double victimX) const;
    // The leap onto the surface nearest the victim that is clearly nearer than `from`; none without one.
    std::optional<Hop> nextHop(const Surface& from, const Surface& to, double victimX, const OppBody& body) const;
    // The climb up the window wall that brings it nearest the victim, where no leap does; none
    // for a kind that cannot climb, or under Reduce Motion.
    std::optional<ClimbPlan> nextClimb(const Surface& from, const Surface& to, double victimX,
                                       const OppBody& body) const;
    // The climb up the `side` wall (-1 left, +1 right) of the window whose top is `top`, from its
    // foot on `from`; none when that wall cannot be climbed from there.
    std::optional<ClimbPlan> wall(const Surface& top, double side, const Surface& from) const;
    // Whether the visitor stands on `c` or could leap or climb onto it from where it stands.
    bool reaches(const OppRun& opp, const Surface& c) const;

private:
    const StageParts& parts_;
};

} // namespace kobble::stage
