#pragma once

#include "core/Uuid.hpp"
#include "stage/chases/ChaseOptions.hpp"
#include "stage/types/ChaseRun.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageWorld;
class WorldRandom;

// What the surfaces around a runner offer a chase: the escapes of its next leg, a ledge to leap
// onto, a window to climb, a surface to flee to, a friend to fly in; and the runner's trail, so a
// chase moves on instead of bouncing between two windows. Reads the stage; changes nothing but
// the trail.
class ChaseSurfaces {
public:
    ChaseSurfaces(StageController& stage, StageWorld& world, StageClock& clock, WorldRandom& random);

    // Before each leg: a new surface joins the trail, and the legs on it are counted.
    void noteSurface(ChaseRun& run, const PetActor& runner) const;
    // Nothing with Reduce Motion on; surfaces visited earlier are avoided unless that leaves no
    // way onto another surface.
    ChaseOptions options(PetActor& runner, const PetActor& chaser, const ChaseRun* run) const;
    ChaseOptions options(const PetActor& runner, const PetActor& chaser, const Surface& here, double away,
                         const std::set<std::string>& avoiding, const std::vector<core::Uuid>& besides) const;

    // A higher ledge near the pet, on the side away from `awayFromX`; the lowest step up wins.
    std::optional<ChaseSpot> leapTarget(const PetActor& pet, double awayFromX,
                                        const std::set<std::string>& avoiding) const;
    // The nearest window side the runner can climb that does not lead back toward the chaser.
    std::optional<ClimbPlan> climbAwayPlan(const PetActor& runner, double away,
                                           const std::set<std::string>& avoiding) const;
    // A nearby surface a cornered runner can flee to, past itself away from the chaser.
    std::optional<ChaseSpot> escapeSurface(const PetActor& runner, const PetActor& chaser) const;
    // A free friend of the runner on its display, drawn at random.
    std::optional<core::Uuid> rescuer(const PetActor& runner, const std::vector<core::Uuid>& besides) const;

private:
    double size() const;
    std::optional<ChaseSpot> gapTarget(const Surface& here, double away, double edge,
                                       const std::set<std::string>& avoiding) const;
    std::optional<ChaseSpot> dropTarget(const Surface& here, double away, double edge,
                                        const std::set<std::string>& avoiding) const;
    std::optional<OffScreenCourse> offScreen(const PetActor& runner, const Surface& here, double away,
                                             double edge) const;
    std::optional<ChaseSpot> balloonTarget(const PetActor& runner) const;

    StageController& stage_;
    StageWorld& world_;
    StageClock& clock_;
    WorldRandom& random_;
};

} // namespace kobble::stage
