#pragma once

#include "stage/geometry/Surface.hpp"
#include "stage/opps/OppRun.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace kobble::stage {

class OppRoutes;
class OppStaging;
struct OppVisitors;
class PetActor;
struct StageParts;

// The hunted pet of a scare: it flees with a cry, hides behind a shield, runs a short leg to a
// nearby surface, makes for a perch no visitor can reach or the far end of its own surface, and
// cowers when cornered. Main thread only.
class ScareVictim {
public:
    ScareVictim(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, const OppRoutes& routes);

    void flees(PetActor& victim, OppScare& scare, OppRun& run);
    void cowers(PetActor& victim, OppScare& scare);
    // The victim's next move, planned at most every half second while it is hunted.
    void drive(OppScare& scare);
    // How far the visitor is from the victim, a surface apart counting three pet sizes more.
    double distanceTo(const OppRun& run, const PetActor& victim) const;

private:
    // A nearby surface to run to, away from the pack.
    std::optional<std::pair<Surface, double>> pursuitLeg(const Surface& from, const PetActor& victim,
                                                         const std::vector<OppRun*>& pack, const OppScare& scare,
                                                         double away);
    // A nearby surface no visitor can reach, with the spot to run to on it.
    std::optional<std::pair<Surface, double>> safePerch(const Surface& from, const PetActor& victim,
                                                        const std::vector<OppRun*>& pack, double away) const;
    double size() const;
    core::Date now() const;

    const StageParts& parts_;
    OppVisitors& visitors_;
    OppStaging& staging_;
    const OppRoutes& routes_;
};

} // namespace kobble::stage
