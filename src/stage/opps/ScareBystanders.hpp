#pragma once

#include "brain/mind/StageEffect.hpp"
#include "brain/opps/OppPlans.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/opps/OppRun.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kobble::stage {

class OppStaging;
struct OppVisitors;
class PetActor;
class StageScare;
struct StageParts;

// The other pets of a scare: they notice the visitor, play the parts the brain gave them (shields
// stand between it and the victim, comforters and ralliers stay by, filmers film, freezers freeze,
// callers phone the police), panic and chatter while the hunt lasts, quip at a climbing visitor
// and chase a retreating one off. A crew the police send makes the scare's visitor retreat.
// Main thread only.
class ScareBystanders {
public:
    ScareBystanders(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, StageScare& scare);
    ScareBystanders(const ScareBystanders&) = delete;
    ScareBystanders& operator=(const ScareBystanders&) = delete;

    // Whether `pet` may take part: one already held by the scare may, else a free pet on its
    // display that is not the victim.
    bool canReactToOpp(const PetActor& pet, const OppScare& scare) const;
    // The pet stops what it does, sits and looks at the visitor with a start.
    void noticeOpp(PetActor& pet, OppScare& scare);

    // The roles.
    void perform(const brain::OppRolePlan& plan, int slot, PetActor& pet, OppScare& scare, OppRun& run);
    void holdForOpp(PetActor& pet, OppScare& scare);
    // Where the shield of `slot` stands: between the victim and the visitor, on the victim's surface.
    std::optional<std::pair<Surface, double>> shieldSpot(int slot, const OppScare& scare, const OppRun& run);
    // Walks a shield to its spot and stands it there, or at once where it is.
    void takeShieldSpot(PetActor& pet, int slot, OppScare& scare, OppRun& run);

    // The alarm.
    void soundTheAlarm(OppScare& scare, OppRun& run);
    void panic(PetActor& pet, std::optional<brain::OppRole> role, OppScare& scare, OppRun& run);
    void panicChatter(OppScare& scare);
    // A bystander's quip at a climbing visitor, at most every 12 seconds.
    void climbBanter(const std::shared_ptr<OppScare>& scare);
    // The shields run after the retreating visitor toward `exit` (-1 left, +1 right).
    void chaseOffTheOpp(OppScare& scare, OppRun& run, double exit);

    // The police call.
    void scareDial(PetActor& caller, OppScare& scare);

private:
    void standShield(const core::Uuid& pet, OppScare& scare);
    void scareFilm(PetActor& pet, brain::FilmStyle style, const std::shared_ptr<OppScare>& scare);
    void filmFlash(const core::Uuid& pet, brain::StageEffect flash, int shown, const std::shared_ptr<OppScare>& scare);
    // Who may chatter: everyone of the scare's display but the victim, settled and empty-pawed, in
    // pet-id order.
    std::vector<PetActor*> chatterCandidates(const OppScare& scare) const;
    void scareSummonCrew(OppScare& scare);
    double size() const;
    core::Date now() const;

    const StageParts& parts_;
    OppVisitors& visitors_;
    OppStaging& staging_;
    StageScare& scare_;
};

} // namespace kobble::stage
