#pragma once

#include "core/time/Date.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/world/StageParts.hpp"

namespace kobble::stage {

class PetActor;
struct Surface;

// The small comedy at the ends of window tops and after falls: a pet wobbles on an edge, steps
// back or slips and hangs by its paws until it is rescued, climbs back or lets go; a pet that
// lands hard is squashed, raises dust and is dizzy for a moment. Main thread only.
class Tumbles {
public:
    // Points per second at touch-down from which a landing is hard.
    static constexpr double hardImpact = 1550;
    // A landing this close to a window top's end (in pet sizes, strictly closer) may teeter.
    static constexpr double edgeReach = 0.28;

    explicit Tumbles(StageParts parts) : parts_(std::move(parts)) {}

    void startTeeter(PetActor& actor, double outward);
    void stepTeeter(PetActor& actor, const mode::Teetering& teeter, core::Date now);
    void letGoOfEdge(PetActor& actor, double outward);
    // A click pulls a hanging pet back up; any other pet is left alone.
    void rescue(PetActor& actor);
    // True when the landing was played here (hard, or a teeter); false leaves it to the world.
    bool landed(PetActor& actor, const Surface& surface, double impact, double rawX, core::Date now);

private:
    void landHard(PetActor& actor, core::Date now);
    void slip(PetActor& actor, const Surface& surface, double outward, core::Date now);
    void stepBack(PetActor& actor, double outward);
    void speak(const PetActor& actor, const char* key);
    double size() const;

    StageParts parts_;
};

} // namespace kobble::stage
