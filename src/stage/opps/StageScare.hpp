#pragma once

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/climb/ClimbRun.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/opps/OppExits.hpp"
#include "stage/opps/OppRoutes.hpp"
#include "stage/opps/OppRun.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/ScareBystanders.hpp"
#include "stage/opps/ScareVictim.hpp"

#include <QPointF>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::scene {
class StageScene;
}

namespace kobble::stage {

struct OppVisitors;
class PetActor;

// A visit with the brain's scare plan: the visitor (and its pack, in a group scare) hunts the
// victims while the other pets take their parts, pull together round the victim and comfort it
// once the visitors have gone. The victim's flight, the bystanders' parts and the visitors' routes
// are classes of their own that it holds. Main thread only.
class StageScare {
public:
    StageScare(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, OppExits& exits);
    StageScare(const StageScare&) = delete;
    StageScare& operator=(const StageScare&) = delete;

    // The pack of a group scare comes in behind its lead.
    void bringTheGroup(OppRun& lead, const DisplayInfo& display, scene::StageScene& scene, core::Date now);
    void runPack(core::Date now);
    // The scare's poll, and its end when the stage hides or it has gone on too long.
    void tickOppScare(core::Date now);
    // The lead's hunt, each frame while it approaches or lingers.
    void huntStep(OppRun& run, OppScare& scare, core::Date now, double dt);
    // The fixed scene of a visitor that walked in without a hunt.
    void scareArrived(OppRun& run, core::Date now);
    void scareResponse(OppRun& run, OppScare& scare, OppResponse response);
    // What the brain hears of the scare as its visit ends; none when it just ends ("left").
    std::optional<OppScareSummary> oppScareOver(OppScare& scare, const std::string& outcome);
    void endOppScare(OppScare& scare);
    // The first follower takes the visit over from a lead that has left; false without one.
    bool promoteFollower(const OppRun& lead);
    // The visitors retreat with `outcome`, the lead saying `line`.
    void beginRetreat(OppRun& run, OppScare& scare, std::string outcome, const std::optional<std::string>& line);

private:
    // The running scare.
    void pollScare(OppScare& scare, OppRun& run, core::Date now);
    void startRoles(OppScare& scare, OppRun& run);
    void releaseOpp(const core::Uuid& pet);
    void beginPullTogether(OppScare& scare, OppRun* run);
    void comeback(OppScare& scare);
    // Runs `body` after `seconds` unless the scare has ended by then.
    void laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                      std::function<void(StageScare&, OppScare&)> body);

    // The hunt.
    void chaseStep(OppRun& run, OppScare& scare, PetActor& victim, core::Date now, double dt);
    // The chase off the victim's surface: a leap to a surface nearer it, else a window wall to
    // climb, else the visitor waits below, blocked.
    void chaseAcross(OppRun& run, const Surface& own, const Surface& theirs, double victimX, double dt);
    // A pet in the visitor's running lane: a shield stops it, any other it leaps over; whether the
    // lane took the steering this frame.
    bool oppLane(OppRun& run, OppScare& scare, core::Date now);
    void startOppClimb(OppRun& run, const ClimbPlan& plan);
    void chasePace(OppRun& run, const OppScare& scare, core::Date now);
    // Roars every `everyFrom` to `everyTo` seconds while it stands.
    void menace(OppRun& run, core::Date now, double everyFrom, double everyTo);
    // Where the visitor stands by the victim without passing a packmate.
    double queueTarget(const OppRun& run, const OppScare& scare, const PetActor& victim);
    void beginCornered(OppRun& run, OppScare& scare, PetActor& victim);
    bool canBeNextVictim(const PetActor& pet, const OppScare& scare) const;
    // On to the next victim who can be one; false when none is left.
    bool handOverVictim(OppScare& scare, OppRun& run, core::Date now);
    void beginVictim(PetActor& next, std::size_t index, OppScare& scare, OppRun& run, core::Date now);

    // The pack.
    void packStep(OppRun& run, OppScare& scare, core::Date now, double dt);

    double size() const;
    core::Date now() const;

    const StageParts& parts_;
    OppVisitors& visitors_;
    OppStaging& staging_;
    OppExits& exits_;
    OppRoutes routes_{parts_};
    ScareVictim victim_{parts_, visitors_, staging_, routes_};
    ScareBystanders bystanders_{parts_, visitors_, staging_, *this};
};

} // namespace kobble::stage
