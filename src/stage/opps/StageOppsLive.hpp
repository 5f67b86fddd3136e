#pragma once

#include "brain/mind/StageEffect.hpp"
#include "scene/graph/Texture.hpp"
#include "stage/actors/ActorMode.hpp"
#include "stage/actors/StageArt.hpp"
#include "stage/climb/ClimbRun.hpp"
#include "stage/geometry/Surface.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/opps/OppRun.hpp"

#include <QPointF>
#include <cstdint>
#include <algorithm>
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

struct OppEntry;
class OverlayViews;
class PetActor;
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
class WorldRandom;

// Wild visitors on a running stage: one animal at a time walks in with a gait of its own, plays
// its trick on a pet (a stolen snack, a push off a window top, a chase, a taken spot, a trail of
// paw prints, or a pet's costume), lingers and leaves, or flees when the user shoos or sprays it
// or calls everyone over. Its end is reported once, as `report::OppEnded`. A visit with the brain's
// scare plan plays a scare: the other pets take their parts, pull together round the victim, and
// comfort it once the visitor has gone. Main thread only.
class StageOppsLive final : public StageOpps {
public:
    using Announce = std::function<void(const std::string& text, int priority)>;
    static constexpr int arrivalPriority = 90;
    static constexpr int linePriority = 10;

    // What a visit plays with: the stage, its world and hooks, its clock and chances, the pets' art
    // for a costume, the bubbles' views and the screen reader.
    struct Parts {
        StageController& stage;
        StageWorld& world;
        StageHooks& hooks;
        StageClock& clock;
        WorldRandom& random;
        StageArt art;
        OverlayViews& views;
        Announce announce;
    };
    explicit StageOppsLive(Parts parts);
    ~StageOppsLive() override;
    StageOppsLive(const StageOppsLive&) = delete;
    StageOppsLive& operator=(const StageOppsLive&) = delete;

    bool oppArrives(const OppPlan& plan) override;
    std::optional<content::OppKind> oppOnScreen() const override;
    void respondToOpp(OppResponse response) override;
    void endVisit() override;
    std::optional<OppHit> oppUnder(QPointF point) const override;
    std::vector<QRectF> oppFrames(DisplayID display) const override;
    void shooOpp() override { respondToOpp(OppResponse::shoo); }
    bool showOppMenu(DisplayID display) override;
    bool oppRunning() const override { return run_.has_value() || scare_ != nullptr; }
    void runOpp(core::Date now) override;

    // Ends the visit at once with `outcome` and reports it; nothing without a visit.
    void finishOpp(std::string outcome);
    const std::optional<OppRun>& run() const { return run_; }
    // "lion snack approaching": kind, trick and phase; none without a visit.
    std::optional<std::string> debugOpp() const;
    const std::shared_ptr<OppScare>& scare() const { return scare_; }
    const std::vector<OppRun>& followers() const { return followers_; }

private:
    static constexpr double longestFrame = 0.1; // a frame's step at most, seconds

    // The frame.
    void runVisit(core::Date now);
    OppRun stagedRun(OppEntry entry, scene::StageScene& scene, core::Date now);
    // Its bubble goes, its sprite and shadow fade out.
    void removeOpp(OppRun& run);
    void moveOpp(OppRun& run, core::Date now, double dt);
    void walkDisguised(OppRun& run, core::Date now, double dt);
    OppPace oppPace(const OppRun& run) const;
    void dropOpp(OppRun& run);
    void touchdown(OppRun& run);
    void checkArrival(OppRun& run, core::Date now);
    void arrived(OppRun& run, core::Date now);
    void leaveOpp(OppRun& run, const std::optional<std::string>& line, bool fast, std::optional<double> exit);
    void followTarget(OppRun& run);
    void setPhase(OppRun& run, OppRun::Phase phase, core::Date now);

    // The look.
    void placeOpp(OppRun& run, core::Date now);
    void advanceOpp(OppRun& run, core::Date now);
    render::OppPose drawPose(const OppRun& run) const;
    void placeShadow(OppRun& run, const DisplayInfo& display);
    void placeBubble(OppRun& run, core::Date now);
    void pawPrint(const OppRun& run);
    void dust(const OppRun& run, double size, bool behind);

    // The tricks and the pets' reactions.
    void actOpp(OppRun& run, core::Date now);
    void actSnack(OppRun& run, double t, PetActor* target);
    void actLedge(OppRun& run, double t, PetActor* target, core::Date now);
    void actChase(OppRun& run, double t, PetActor* target);
    void actSpot(OppRun& run, double t, PetActor* target, core::Date now);
    void reactToOpp(OppRun& run, core::Date now);
    void giveSnack(PetActor& pet, OppRun& run);
    void grabSnack(OppRun& run);
    void flee(OppRun& run, const std::optional<std::string>& line);
    void roar(OppRun& run);
    void oppSay(OppRun& run, const std::optional<std::string>& line);
    void getaway(OppRun& run, PetActor& target);

    // The user's answers.
    void spray(OppRun& run);
    void callEveryone(OppRun& run, core::Date now);
    void fleeLater(double seconds);

    // The scare.
    void tickOppScare(core::Date now);
    void pollScare(OppScare& scare, OppRun& run, core::Date now);
    void scareArrived(OppRun& run, core::Date now);
    void startRoles(OppScare& scare, OppRun& run);
    void releaseOpp(const core::Uuid& pet);
    bool canReactToOpp(const PetActor& pet, const OppScare& scare) const;
    void noticeOpp(PetActor& pet, OppScare& scare);
    void beginPullTogether(OppScare& scare, OppRun* run);
    void beginRetreat(OppRun& run, OppScare& scare, std::string outcome, const std::optional<std::string>& line);
    void scareResponse(OppRun& run, OppScare& scare, OppResponse response);
    std::optional<OppScareSummary> oppScareOver(OppScare& scare, const std::string& outcome);
    void comeback(OppScare& scare);
    void endOppScare(OppScare& scare);
    void perform(const brain::OppRolePlan& plan, int slot, PetActor& pet, OppScare& scare, OppRun& run);
    void holdForOpp(PetActor& pet, OppScare& scare);
    // Where the shield of `slot` stands: between the victim and the visitor, on the victim's surface.
    std::optional<std::pair<Surface, double>> shieldSpot(int slot, const OppScare& scare, const OppRun& run);
    void standShield(const core::Uuid& pet, OppScare& scare);
    // Walks a shield to its spot and stands it there, or at once where it is.
    void takeShieldSpot(PetActor& pet, int slot, OppScare& scare, OppRun& run);
    void scareFilm(PetActor& pet, brain::FilmStyle style, const std::shared_ptr<OppScare>& scare);
    void filmFlash(const core::Uuid& pet, brain::StageEffect flash, int shown, const std::shared_ptr<OppScare>& scare);
    // The hunt.
    // In the air, held by the user or mid-climb: out of the hunt's reach for now.
    static bool unsettled(const ActorMode& mode);
    std::vector<OppRun*> oppsOf(const OppScare& scare);
    void huntStep(OppRun& run, OppScare& scare, core::Date now, double dt);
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
    std::optional<OppHop> oppNextHop(const Surface& from, const Surface& to, double victimX, const OppBody& body) const;
    std::optional<ClimbPlan> oppNextClimb(const Surface& from, const Surface& to, double victimX, const OppBody& body) const;
    // The climb up the `side` wall (-1 left, +1 right) of the window whose top is `top`, from its
    // foot on `from`; none when that wall cannot be climbed from there.
    std::optional<ClimbPlan> oppWall(const Surface& top, double side, const Surface& from) const;
    // Whether the visitor stands on `c` or could leap or climb onto it from where it stands.
    bool oppReaches(const OppRun& opp, const Surface& c) const;
    // A crouch and a ballistic leap onto `onto` at `land`; false when it is out of the kind's reach.
    bool startOppLeap(OppRun& run, QPointF land, const Surface& onto);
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
    // Who may chatter: everyone of the scare's display but the victim, settled and empty-pawed, in pet-id order.
    std::vector<PetActor*> chatterCandidates(const OppScare& scare) const;
    void soundTheAlarm(OppScare& scare, OppRun& run);
    void panic(PetActor& pet, std::optional<brain::OppRole> role, OppScare& scare, OppRun& run);
    void panicChatter(OppScare& scare);
    // A bystander's quip at a climbing visitor, at most every 12 seconds.
    void climbBanter(const std::shared_ptr<OppScare>& scare);
    // The shields run after the retreating visitor toward `exit` (-1 left, +1 right).
    void chaseOffTheOpp(OppScare& scare, OppRun& run, double exit);
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[std::min(from.size() - 1, static_cast<std::size_t>(uniform() * static_cast<double>(from.size())))];
    }

    // The police call.
    void scareDial(PetActor& caller, OppScare& scare);
    void scareSummonCrew(OppScare& scare);

    // The pack.
    void bringTheGroup(OppRun& lead, const DisplayInfo& display, scene::StageScene& scene, core::Date now);
    void runPack(core::Date now);
    void packStep(OppRun& run, OppScare& scare, core::Date now, double dt);
    // Where the gait heads and whether it stops there: held behind a packmate ahead on its way,
    // and over it once it has been held up a while by one turning back.
    std::pair<double, bool> spacedGoal(OppRun& run, core::Date now);
    // The first follower takes the visit over from a lead that has left; false without one.
    bool promoteFollower(const OppRun& lead);

    // The victim.
    double distanceToVictim(const OppRun& run, const PetActor& victim) const;
    void victimFlees(PetActor& victim, OppScare& scare, OppRun& run);
    void victimCowers(PetActor& victim, OppScare& scare);
    // The victim's next move, planned at most every half second while it is hunted.
    void driveVictim(OppScare& scare, OppRun& run);
    void runningLook(PetActor& victim);
    // A nearby surface to run to, away from the pack.
    std::optional<std::pair<Surface, double>> pursuitLeg(const Surface& from, const PetActor& victim,
                                                         const std::vector<OppRun*>& pack, const OppScare& scare, double away);
    // A nearby surface no visitor can reach, with the spot to run to on it.
    std::optional<std::pair<Surface, double>> safePerch(const Surface& from, const PetActor& victim,
                                                        const std::vector<OppRun*>& pack, double away) const;
    // Runs `body` after `seconds` unless the scare has ended by then.
    void laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                      std::function<void(StageOppsLive&, OppScare&)> body);
    // `body`, called only while this stage part lives: for arrivals of walks the stage runs.
    std::function<void()> whileAlive(std::function<void()> body) const;

    // The imposter.
    void actImposter(OppRun& run, double t, PetActor* target, core::Date now);
    void revealImposter(OppRun& run, bool unmasked);
    void panicAtImposter(OppRun& run, core::Date now);

    // Pets.
    PetActor* target(const OppRun& run) const;
    // On the visitor's display, shown, free of held items, stations and an apart simmer.
    bool takesPart(const PetActor& pet, const OppRun& run, core::Date now) const;
    bool onItsFloor(const PetActor& pet, const DisplayInfo& display) const;
    void turnToward(PetActor& pet, double x);
    void runStart(PetActor& pet, core::Date now);
    void say(const core::Uuid& pet, std::string key);

    const DisplayInfo* displayOf(const OppRun& run) const;
    // The visitors on the stage, the leader first.
    std::vector<const OppRun*> visitors() const;
    // Where a visitor takes clicks, in stage points: none while it fades or is off every display.
    std::optional<QRectF> clickFrame(const OppRun& run) const;
    double backingScale(DisplayID display) const;
    scene::Texture costume(const OppRun& run, core::Pose pose, int frame, core::Mood mood) const;
    double size() const;
    double uniform();
    core::Date now() const;
    void later(double seconds, std::function<void(StageOppsLive&)> body);
    // The visit still on, when it is `visit`.
    OppRun* current(std::uint64_t visit);

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    StageArt art_;
    OverlayViews& views_;
    Announce announce_;
    std::optional<OppRun> run_;
    std::shared_ptr<OppScare> scare_; // outlives the visit through the friends' comeback
    std::vector<OppRun> followers_;   // the scare's pack behind the lead, in order
    std::uint64_t visits_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kobble::stage
