#pragma once

#include "brain/mind/BehaviorAction.hpp"
#include "core/time/Calendar.hpp"
#include "stage/climb/WallClimbing.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/types/StageSituation.hpp"
#include "stage/world/ClearZone.hpp"
#include "stage/world/WorldRandom.hpp"

#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace kobble::stage {

// A point on a surface a pet is sent to.
struct Spot {
    Surface surface;
    double x = 0;
};

// The stage's world: the loop that ticks it at the moving or idle rate, the step of every pet,
// behaviour choice, going between surfaces, wandering, making room, keep-clear zones and gaits.
// Main thread only. Completions and delayed work hold pets by id and the world weakly: once
// either is gone they do nothing. It answers the stage's motion hooks once installed.
class StageWorld final : public StageMotion {
public:
    using PetID = core::Uuid;

    StageWorld(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
               core::Calendar calendar);
    StageWorld(const StageWorld&) = delete;
    StageWorld& operator=(const StageWorld&) = delete;

    // Seconds a tick steps the pets on at most, however long it came after the last: a stall does
    // not throw them across the screen.
    static constexpr double longestStep = 0.1;

    // The loop.
    void scheduleWorld(bool fast) override;
    void tick();
    void worldWatchdog(core::Date now) override;
    // A rendered frame: ticks while frames drive the world, at most once per 0.6 frame.
    void sceneFrame() override;
    // Keeps the moving rate until `until`, for anything that animates without moving a pet.
    void animateUntil(core::Date until) override;
    void notePointerMoved(core::Date at) override { lastMouseMove_ = at; }
    bool framesDriveWorld() const { return framesDriveWorld_; }
    // The time the stage has run since the world was made: the clock's, save that a tick which came
    // late counts only the step it moved the pets on (or its own interval, at rest), so on a loaded
    // machine it runs as slowly as they do.
    double steppedSeconds() const { return stepped_; }
    // The world timer's interval; none while frames drive or the loop is stopped.
    std::optional<double> timerInterval() const;
    // Seconds between ticks: the frames' interval while frames drive the world, the timer's
    // otherwise; none while the loop is stopped.
    std::optional<double> worldInterval() const override;
    // The frame rate the overlay views should render at; `onViewFPS` hears each change.
    int viewFPS() const { return viewFPS_; }
    std::function<void(int)> onViewFPS;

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
    std::vector<PetActor*> neighbors(const PetActor& actor) const;
    // True when the walk was just ended as stuck.
    bool watchWalk(PetActor& actor, double targetX, core::Date now);
    void goOffscreen(PetActor& actor, double seconds);

    // Making room.
    void makeRoom(PetActor& actor);
    void makeRoom(core::Date now);

    // Keep-clear zones.
    void keepClear(double stageFrom, double to, double y, DisplayID display, std::set<PetID> cast,
                   core::Date until, double padding);
    void keepClear(const std::vector<PetActor*>& around, core::Date until, double padding) override;
    void releaseZone(const std::set<PetID>& cast) override;
    std::optional<QRectF> clearZone(QPointF at, DisplayID display, const PetID& pet) const;
    double outsideZones(double x, const Surface& surface, const PetID& pet) const;
    void moveAside(PetActor& actor, QRectF area);
    int debugBystandersInScenes() const;
    const std::vector<ClearZone>& clearZones() const { return clearZones_; }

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
    void puff(const PetActor& actor, QPointF at, double size, std::string_view colour);

private:
    double body() const { return stage_.pointSize(); }
    core::Date now() const { return clock_.now(); }
    void report(std::string_view line) const {
        if (stage_.onEvent) stage_.onEvent(line);
    }
    // Runs `body` after `seconds` with the pet, unless the world or the pet is gone by then.
    void later(double seconds, const PetID& pet, std::function<void(PetActor&)> body);
    void setViewFPS(int fps);
    void endStudioIfDue(core::Date now);
    bool keepsMoving(core::Date now) const;
    bool looksAtWindows() const;
    bool effectsShowing() const;
    // Ticks a second while nothing moves: fewer while every pet shown sleeps.
    int restRate(core::Date now) const;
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
    // Replaces the zone of the same cast and moves bystanders out.
    void claim(ClearZone zone);
    void feint(const PetID& mover, const PetID& toward);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    core::Calendar calendar_;
    Later later_{clock_};

    bool framesDriveWorld_ = false;
    std::unique_ptr<FrameTimer> worldTimer_;
    std::optional<core::Date> framesStalledUntil_;
    core::Date lastTick_;
    double stepped_ = 0;
    core::Date lastMouseMove_;
    core::Date animateUntil_;
    core::Date lastRoomCheck_;
    int viewFPS_ = 0;
    std::vector<ClearZone> clearZones_;
    WallClimbing climbing_;
    // The pets a tick walks, as they stood when it began; held between ticks with the actors'
    // count of changes it was taken at, so that a tick allocates none and takes it again only
    // once the cast changed.
    struct Cast {
        PetID id;
        PetActor* actor;
    };
    std::vector<Cast> tickCast_;
    std::optional<std::uint64_t> tickCastAt_; // none while a tick walks it
};

} // namespace kobble::stage
