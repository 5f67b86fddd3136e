#pragma once

#include "brain/mind/StageEffect.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/climb/ClimbRun.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/opps/OppExits.hpp"
#include "stage/opps/OppRun.hpp"
#include "stage/opps/OppStaging.hpp"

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
// once the visitors have gone. Main thread only.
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

private:
    // The running scare.
    void pollScare(OppScare& scare, OppRun& run, core::Date now);
    void startRoles(OppScare& scare, OppRun& run);
    void releaseOpp(const core::Uuid& pet);
    bool canReactToOpp(const PetActor& pet, const OppScare& scare) const;
    void noticeOpp(PetActor& pet, OppScare& scare);
    void beginPullTogether(OppScare& scare, OppRun* run);
    void beginRetreat(OppRun& run, OppScare& scare, std::string outcome,
                      const std::optional<std::string>& line);
    void comeback(OppScare& scare);
    // Runs `body` after `seconds` unless the scare has ended by then.
    void laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                      std::function<void(StageScare&, OppScare&)> body);

    // The roles.
    void perform(const brain::OppRolePlan& plan, int slot, PetActor& pet, OppScare& scare, OppRun& run);
    void holdForOpp(PetActor& pet, OppScare& scare);
    // Where the shield of `slot` stands: between the victim and the visitor, on the victim's surface.
    std::optional<std::pair<Surface, double>> shieldSpot(int slot, const OppScare& scare, const OppRun& run);
    void standShield(const core::Uuid& pet, OppScare& scare);
    // Walks a shield to its spot and stands it there, or at once where it is.
    void takeShieldSpot(PetActor& pet, int slot, OppScare& scare, OppRun& run);
    void scareFilm(PetActor& pet, brain::FilmStyle style, const std::shared_ptr<OppScare>& scare);
    void filmFlash(const core::Uuid& pet, brain::StageEffect flash, int shown,
                   const std::shared_ptr<OppScare>& scare);

    // The hunt.
    // In the air, held by the user or mid-climb: out of the hunt's reach for now.
    static bool unsettled(const ActorMode& mode);
    void chaseStep(OppRun& run, OppScare& scare, PetActor& victim, core::Date now, double dt);
    // The chase off the victim's surface: a leap to a surface nearer it, else a window wall to
    // climb, else the visitor waits below, blocked.
    void chaseAcross(OppRun& run, const Surface& own, const Surface& theirs, double victimX, double dt);
    // A pet in the visitor's running lane: a shield stops it, any other it leaps over; whether the
    // lane took the steering this frame.
    bool oppLane(OppRun& run, OppScare& scare, core::Date now);
    // How far surface `s` is from the victim on `to` at `victimX` (lower is nearer).
    double hopScore(const Surface& s, const Surface& to, double victimX) const;
    struct OppHop {
        double takeoffX = 0;
        QPointF land;
        Surface onto;
    };
    std::optional<OppHop> oppNextHop(const Surface& from, const Surface& to, double victimX,
                                     const OppBody& body) const;
    std::optional<ClimbPlan> oppNextClimb(const Surface& from, const Surface& to, double victimX,
                                          const OppBody& body) const;
    // The climb up the `side` wall (-1 left, +1 right) of the window whose top is `top`, from its
    // foot on `from`; none when that wall cannot be climbed from there.
    std::optional<ClimbPlan> oppWall(const Surface& top, double side, const Surface& from) const;
    // Whether the visitor stands on `c` or could leap or climb onto it from where it stands.
    bool oppReaches(const OppRun& opp, const Surface& c) const;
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

    // The alarm.
    // Who may chatter: everyone of the scare's display but the victim, settled and empty-pawed, in pet-id
    // order.
    std::vector<PetActor*> chatterCandidates(const OppScare& scare) const;
    void soundTheAlarm(OppScare& scare, OppRun& run);
    void panic(PetActor& pet, std::optional<brain::OppRole> role, OppScare& scare, OppRun& run);
    void panicChatter(OppScare& scare);
    // A bystander's quip at a climbing visitor, at most every 12 seconds.
    void climbBanter(const std::shared_ptr<OppScare>& scare);
    // The shields run after the retreating visitor toward `exit` (-1 left, +1 right).
    void chaseOffTheOpp(OppScare& scare, OppRun& run, double exit);

    // The police call.
    void scareDial(PetActor& caller, OppScare& scare);
    void scareSummonCrew(OppScare& scare);

    // The pack.
    void packStep(OppRun& run, OppScare& scare, core::Date now, double dt);

    // The victim.
    double distanceToVictim(const OppRun& run, const PetActor& victim) const;
    void victimFlees(PetActor& victim, OppScare& scare, OppRun& run);
    void victimCowers(PetActor& victim, OppScare& scare);
    // The victim's next move, planned at most every half second while it is hunted.
    void driveVictim(OppScare& scare);
    void runningLook(PetActor& victim);
    // A nearby surface to run to, away from the pack.
    std::optional<std::pair<Surface, double>> pursuitLeg(const Surface& from, const PetActor& victim,
                                                         const std::vector<OppRun*>& pack,
                                                         const OppScare& scare, double away);
    // A nearby surface no visitor can reach, with the spot to run to on it.
    std::optional<std::pair<Surface, double>> safePerch(const Surface& from, const PetActor& victim,
                                                        const std::vector<OppRun*>& pack, double away) const;

    double size() const;
    core::Date now() const;

    const StageParts& parts_;
    OppVisitors& visitors_;
    OppStaging& staging_;
    OppExits& exits_;
};

} // namespace kobble::stage
