#pragma once

#include "stage/chases/ChaseOptions.hpp"
#include "stage/chases/ChaseSurfaces.hpp"
#include "stage/chases/ChaseFlights.hpp"
#include "stage/chases/LaserGame.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/types/ChaseRun.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

// Chases between pets on a running stage: instinct chases (a stalk, a face-off, then leg after
// leg of sprints, jukes and escapes until the runner is caught or gets away) and the runs other
// scenes set up. A chase is current while its chaser carries its token; every delayed step checks
// that first, so ending a chase cancels what it had pending. The laser game and the flights (a
// rescue, a balloon ride) are parts of its own. Main thread only.
class StageChasesLive final : public StageChases {
public:
    explicit StageChasesLive(StageParts parts);
    ~StageChasesLive() override;
    StageChasesLive(const StageChasesLive&) = delete;
    StageChasesLive& operator=(const StageChasesLive&) = delete;

    void startInstinctChase(PetActor& chaser, const core::Uuid& target) override;
    bool startChase(const core::Uuid& chaser, const core::Uuid& target) override;
    bool runChase(PetActor& chaser, PetActor& runner, const ChaseRun& run) override;
    void endChasesForLiveEvent() override;
    void leaveChase(const core::Uuid& pet) override;
    void escapeFrom(PetActor& runner, double fromX) override;
    ChaseRun* runningChase(const core::Uuid& token) override;
    std::vector<core::Uuid> runningChases() const override;
    void pounce(const core::Uuid& token) override;

    // The laser pointer game.
    void startLaser(const std::set<core::Uuid>& chasers, double seconds, const std::set<HeldKey>& holding) override {
        laser_.start(chasers, seconds, holding);
    }
    void stopLaser() override { laser_.stop(); }
    bool laserRunning() const override { return laser_.running(); }
    bool isLaserChaser(const core::Uuid& pet) const override { return laser_.isChaser(pet); }
    void laserTick(core::Date now) override { laser_.tick(now); }
    const std::optional<LaserRun>& laser() const { return laser_.run(); }
    // Every chase ends here, once: caught, or got away (`quiet`: without the runner's gloat). The
    // token is taken by value: callers pass the run's own, which ends here.
    void finishChase(PetActor& chaser, PetActor& target, bool caught, core::Uuid token, bool quiet);
    // Ends the chase quietly this long after its deadline unless it ended before.
    void armChaseWatchdog(const core::Uuid& chaser, const core::Uuid& runner, const ChaseRun& run);

    // Sets `pet` off toward `x`: at a run from its first step when `speed` is a run's, else walking.
    void runningStart(PetActor& pet, double x, double speed);

    const ChaseSurfaces& surfaces() const { return surfaces_; }
    const ChaseRun* activeChase(const core::Uuid& token) const;

private:
    // The pets and the run of a chase that is still current.
    struct Leg {
        PetActor& chaser;
        PetActor& runner;
        ChaseRun& run;
    };
    // What a delayed step of a chase holds: ids, never the actors themselves.
    struct Ids {
        core::Uuid chaser, runner, token;
    };
    std::optional<Leg> current(const Ids& ids);
    // Ends quietly each running chase that `ends` picks.
    void endRunning(const std::function<bool(const ChaseRun&)>& ends);
    static Ids idsOf(const Leg& leg);
    // Runs `body` after `seconds` while the chase is current and the stage and this live.
    void later(double seconds, const Ids& ids, std::function<void(StageChasesLive&, Leg)> body);
    void later(double seconds, std::function<void(StageChasesLive&)> body);
    std::function<void()> then(const Ids& ids, std::function<void(StageChasesLive&, Leg)> body);

    // The legs.
    void leg(Leg leg);
    void startMove(Leg leg, ChaseMove move, const ChaseOptions& options);
    void watchLeg(const Ids& ids);
    void closeIn(const Ids& ids, int tries);
    void giveUp(Leg leg);
    void regroup(const Ids& ids, int tries);
    void pounce(Leg leg);
    void afterClimbOrLeap(const Ids& ids, PetActor* followed);
    // Running along the surface.
    void sprintLeg(Leg leg);
    void juke(Leg leg);
    void goOver(const Ids& ids, double dir, int polls);
    // Onto another surface. `done` hears the chaser that followed, or none.
    using Followed = std::function<void(PetActor* followed)>;
    void leap(PetActor& runner, const ChaseSpot& to, const std::vector<core::Uuid>& chasers, bool determined,
              Followed done);
    void climbAway(PetActor& runner, const ClimbPlan& plan, const std::vector<core::Uuid>& chasers, double speed,
                   bool determined, Followed done);
    void chaserAtFoot(const core::Uuid& chaser, const ClimbPlan& plan, bool determined, const Followed& done);
    // A gap jump, or with `drop` a drop, from the runner's take-off point to `to`.
    void hopAcross(Leg leg, const ChaseSpot& to, bool drop);
    void landedAcross(const Ids& ids, const Surface& from, const ChaseSpot& to, double dir, bool drop);
    void balk(PetActor& pet, const Surface& at, double outward, std::function<void()> done);
    void slideDown(Leg leg, const ClimbPlan& plan);
    void offScreen(Leg leg, const OffScreenCourse& course);
    // Tricks: each ends the chase with the runner away, but the peel, which ends it only on a slip.
    void decoy(Leg leg);
    void fakeNap(Leg leg);
    void peel(Leg leg);
    void watchPeel(const Ids& ids, std::shared_ptr<scene::Node> peel, const std::string& surface, double x, int polls);
    void slip(Leg leg, const std::shared_ptr<scene::Node>& peel);
    void balloons(Leg leg, const ChaseSpot& to);

    void stall(PetActor& pet, double seconds);
    void say(const core::Uuid& pet, std::string key);
    void event(const std::string& line) const;
    double size() const;
    core::Date now() const;
    double runnerPace(const Leg& leg) const;
    double chaserPace(const Leg& leg, const PetActor& mover) const;
    std::optional<Surface> surfaceOf(PetActor& pet);
    static bool sameSurface(const PetActor& a, const PetActor& b);

    StageParts parts_;
    ChaseSurfaces surfaces_;
    std::map<core::Uuid, ChaseRun> active_; // by token
    std::map<core::Uuid, Ids> stalks_;       // by token: stalking or facing off, before the first leg
    LaserGame laser_{parts_};
    ChaseFlights flights_{parts_};
    Later later_{parts_.later()};
};

} // namespace kobble::stage
