#pragma once

#include "brain/mind/BehaviorAction.hpp"
#include "core/time/Calendar.hpp"
#include "stage/climb/WallClimbing.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/types/StageSituation.hpp"
#include "stage/world/ClearZones.hpp"
#include "stage/world/PetSpacing.hpp"
#include "stage/world/WorldLoop.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::stage {

// A point on a surface a pet is sent to.
struct Spot {
    Surface surface;
    double x = 0;
};

// The stage's world: the step of every pet, behaviour choice, going between surfaces, wandering
// and gaits, with the loop that ticks it, the keep-clear zones and the pets' spacing its own parts.
// Main thread only. Completions and delayed work hold pets by id and the world weakly: once
// either is gone they do nothing. It answers the stage's motion hooks once installed.
class StageWorld final : public StageMotion {
public:
    using PetID = core::Uuid;

    StageWorld(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
               core::Calendar calendar);
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    // Seconds a tick steps the pets on at most, however long it came after the last.
    static constexpr double longestStep = WorldLoop::longestStep;

    // The loop.
    WorldLoop& loop() { return loop_; }
    const WorldLoop& loop() const { return loop_; }
    void scheduleWorld(bool fast) override { loop_.scheduleWorld(fast); }
    void tick() { loop_.tick(); }
    void worldWatchdog(core::Date now) override { loop_.worldWatchdog(now); }
    void sceneFrame() override { loop_.sceneFrame(); }
    void animateUntil(core::Date until) override { loop_.animateUntil(until); }
    void notePointerMoved(core::Date at) override { loop_.notePointerMoved(at); }
    bool framesDriveWorld() const { return loop_.framesDriveWorld(); }
    double steppedSeconds() const { return loop_.steppedSeconds(); }
    std::optional<double> timerInterval() const { return loop_.timerInterval(); }
    std::optional<double> worldInterval() const override { return loop_.worldInterval(); }
    int viewFPS() const { return loop_.viewFPS(); }

    // One pet's step and what goes with it.
    void step(PetActor& actor, double dt, core::Date now);
    void advanceFrames(PetActor& actor, core::Date now);
    void faceTravel(PetActor& actor, double dt);
    void straightenIfSettled(PetActor& actor);
    // A movement ended: the pet sits and its completion runs.
    void arrived(PetActor& actor);
    void bounceOffSides(PetActor& actor);
    void comeBack(PetActor& actor);
    // A dazed pet comes to: a short shake, a sit, and room made around it.
    void shakeItOff(PetActor& actor);

    // Behaviours.
    void chooseBehavior(PetActor& actor);
    void perform(const brain::BehaviorAction& action, PetActor& actor);
    StageSituation situation(const PetActor& actor, core::Date now) const;
    std::optional<Spot> frontCornerSurface() const;
    bool nap(const PetID& pet, double seconds) override;
    void napAll(double seconds);

    // Going.
    void go(PetActor& actor, const Surface& to, double x, std::optional<double> speed = std::nullopt,
            std::function<void()> then = {});
    void walk(PetActor& actor, double toX, double speed, std::function<void()> then = {});
    void hop(PetActor& actor, const Surface& to, double x, std::function<void()> then = {});
    std::optional<Surface> landingSurface(double x, double fromY, double toY) const;

    // Wandering and free spots.
    std::optional<Spot> wanderTarget(PetActor& actor);
    std::optional<Spot> wanderCandidate(PetActor& actor);
    double freeSpot(const Surface& surface, double x, const PetActor& placing) const;
    // Fills `found` with the pets settled on the pet's surface.
    void neighbors(const PetActor& actor, std::vector<PetActor*>& found) const;
    // True when the walk was just ended as stuck.
    bool watchWalk(PetActor& actor, double targetX, core::Date now);
    void goOffscreen(PetActor& actor, double seconds);

    // Making room.
    void makeRoom(PetActor& actor) { spacing_.makeRoom(actor); }
    void makeRoom(core::Date now) { spacing_.makeRoom(now); }

    // Keep-clear zones.
    void keepClear(double stageFrom, double to, double y, DisplayID display, std::set<PetID> cast,
                   core::Date until, double padding) {
        zones_.keepClear(stageFrom, to, y, display, std::move(cast), until, padding);
    }
    void keepClear(const std::vector<PetActor*>& around, core::Date until, double padding) override {
        zones_.keepClear(around, until, padding);
    }
    void releaseZone(const std::set<PetID>& cast) override { zones_.releaseZone(cast); }
    std::optional<QRectF> clearZone(QPointF at, DisplayID display, const PetID& pet) const {
        return zones_.clearZone(at, display, pet);
    }
    double outsideZones(double x, const Surface& surface, const PetID& pet) const {
        return zones_.outsideZones(x, surface, pet);
    }
    void moveAside(PetActor& actor, QRectF area) { zones_.moveAside(actor, area); }
    int debugBystandersInScenes() const { return zones_.debugBystandersInScenes(); }
    const std::vector<ClearZone>& clearZones() const { return zones_.clearZones(); }

    // Climbing the sides of windows.
    WallClimbing& climbing() { return climbing_; }

    // Gaits.
    double walkStep(PetActor& actor, double targetX, double maxSpeed, double dt);
    void runFrame(PetActor& actor, bool braking, bool wrapped, double dt);
    void turn(PetActor& actor, double towardX);
    void fly(PetActor& actor, const Surface& to, double x, std::function<void()> then = {});
    void kickDust(PetActor& actor, bool behind);
    void faceOff(PetActor& a, PetActor& b, double seconds, std::function<void()> then);

    double calmSpeed(const PetActor& actor) const;
    // How much longer than usual pets pause between behaviours at the stage's activity level.
    double activityFactor() const;
    // A completion that runs `body` with the pet while the world and the pet still exist.
    std::function<void()> withPet(const PetID& pet, std::function<void(PetActor&)> body);
    // A pet off the wall after climbing up or down on its way to `goal`: the rest of the way, then `then`.
    void climbed(PetActor& actor, bool up, const ClimbGoal& goal, std::function<void()> then);
    void puff(const PetActor& actor, QPointF at, double size, std::string_view colour);
    // Makes ready that puff ahead, on the pet's display, when its path is planned.
    void preparePuff(const PetActor& actor, double size, std::string_view colour);

private:
    double body() const { return stage_.pointSize(); }
    core::Date now() const { return clock_.now(); }
    void report(std::string_view line) const {
        if (stage_.onEvent) stage_.onEvent(line);
    }
    // Runs `body` after `seconds` with the pet, unless the world or the pet is gone by then.
    void later(double seconds, const PetID& pet, std::function<void(PetActor&)> body);
    void settle(PetActor& actor, const std::string& surfaceID);
    void settle(PetActor& actor, const Surface& surface);
    // Climbs up or down a window side toward the target when the height calls for it and a plan
    // exists; false when the pet goes another way.
    bool climbThere(PetActor& actor, const Surface& to, double x, std::optional<double> speed,
                    const std::function<void()>& then);

    void stepWalk(PetActor& actor, mode::Walking walking, double dt, core::Date now);
    void stepHop(PetActor& actor, const mode::Hopping& hop, core::Date now);
    void stepFlight(PetActor& actor, const mode::Flying& flight, core::Date now);
    void stepClimb(PetActor& actor, const mode::Climbing& climb, core::Date now);
    void stepChase(PetActor& actor, const mode::Chasing& chase, double dt, core::Date now);
    void stepEdgeHang(PetActor& actor, const mode::EdgeHanging& hang, core::Date now);
    void stepFall(PetActor& actor, double dt, core::Date now);
    bool settleForNap(PetActor& actor, core::Date until);
    void feint(const PetID& mover, const PetID& toward);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    core::Calendar calendar_;
    Later later_{clock_};

    WallClimbing climbing_;
    ClearZones zones_{stage_, clock_, *this};
    PetSpacing spacing_{stage_, *this, random_};
    WorldLoop loop_;
};

} // namespace kobble::stage
