#pragma once

#include "stage/actors/PetActor.hpp"
#include "stage/climb/ClimbRun.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/world/WorldRandom.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::stage {

class StageController;
class StageWorld;
class StageHooks;

// Pets of the climbing kinds going up and down the outer sides of other applications' windows:
// whether and where a climb is possible, starting it, and every frame of it until the pet lands
// or lets go. Main thread only; the walk to a wall ends in a call the walking pet holds.
class WallClimbing {
public:
    WallClimbing(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock, WorldRandom& random);
    WallClimbing(const WallClimbing&) = delete;
    WallClimbing& operator=(const WallClimbing&) = delete;

    // Plans: none when the side cannot be climbed.
    std::optional<ClimbPlan> climbPlan(const Surface& windowTop, double side) const;
    std::optional<ClimbPlan> climbUpPlan(const PetActor& actor, const Surface& to) const;
    std::optional<ClimbPlan> climbDownPlan(const PetActor& actor, double towardX) const;

    // The pet walks to the foot of the wall (or its run-up spot) and climbs; `speed` none is its
    // calm speed. Once off the wall it goes on to `goal` when there is one, and then `then`; a kind
    // that does not climb goes on at once.
    void climbUp(PetActor& actor, const ClimbPlan& plan, std::optional<double> speed,
                 std::function<void()> then, std::optional<ClimbGoal> goal = std::nullopt);
    // A speed factor above 1.5 is a hurried descent: it slides.
    void climbDown(PetActor& actor, const ClimbPlan& plan, double speedFactor, std::function<void()> then,
                   std::optional<ClimbGoal> goal = std::nullopt);
    // Puts the pet on the wall with `run`; the caller sets its first phase.
    ClimbRun& start(PetActor& actor, ClimbRun run);
    void setClimbFacing(PetActor& actor, const ClimbRun& run) const;

    // One frame of a climb in progress.
    void stepWallClimb(PetActor& actor, core::Date now);
    void stepStrides(PetActor& actor, ClimbRun& run, core::Date now);
    void pushOff(PetActor& actor, ClimbRun& run, core::Date now);
    void stepMantle(PetActor& actor, ClimbRun& run, core::Date start, core::Date now);
    // Ends the climb standing on `on` (none: the plan's lower surface).
    void land(PetActor& actor, ClimbRun& run, QPointF at, double impact, std::optional<Surface> on, core::Date now);
    // `wallSide` is +1 when the wall is to the pet's right.
    void letGoOfWall(PetActor& actor, double wallSide);
    bool windowStillThere(const ClimbRun& run) const;

    // Starts a climb on the first suitable pet; answers why none could climb, or none.
    std::optional<std::string> debugClimb();

private:
    double body() const;
    // `run`, held in the record of a climb over when there is one.
    std::shared_ptr<ClimbRun> keep(ClimbRun run);
    // Called when the walk to the wall ends; puts the pet onto it.
    std::function<void()> atTheWall(PetActor& actor);
    // Makes ready what the climb's landing may show.
    void readyLanding(const PetActor& actor);
    void onto(PetActor& actor);
    // Puts the pet on the wall with the run it holds.
    ClimbRun& enterWall(PetActor& actor);
    // Off the wall: on to the goal, then `then`.
    void finish(PetActor& actor, bool up, std::optional<ClimbGoal> goal, std::function<void()> then);
    // Turns the sprite a fraction of the quarter turn that puts its feet to the wall.
    void turn(PetActor& actor, const ClimbRun& run, double fraction) const;
    void stepPhase(PetActor& actor, ClimbRun& run, core::Date now);

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    // The runs of climbs under way, and of climbs over for the next to reuse.
    std::vector<std::shared_ptr<ClimbRun>> runs_;
};

} // namespace kobble::stage
