#pragma once

#include "brain/mind/StageEffect.hpp"
#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/types/DeliveryEnding.hpp"
#include "stage/types/DeliveryPlan.hpp"

#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::stage {

class PetActor;
class ScriptedMotions;
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
class WorldRandom;

// One skit playing: what it plays, who performs it and what it put on the stage.
struct DeliveryRun {
    DeliveryPlan plan;
    core::Uuid actorID;
    bool preview = false;
    std::function<void(DeliveryEnding)> finished;
    std::vector<std::shared_ptr<scene::Node>> props; // props, boards: everything the run added
    bool ended = false;
    std::optional<QPointF> spot; // where the performer stands, once it came on
    DisplayID display = 0;
};

// A friend's special delivery played as a short skit: the guest walks or drops in from beyond an
// edge, plays its beats on a spot a little way in (moves, lines, props, a flourish), walks off
// the nearer edge, and two pets nearby show how it came across. One skit at a time; every timed
// step checks that its run is still the one playing, so a skipped skit's timers do nothing.
// Main thread only.
class DeliveryPlayback {
public:
    DeliveryPlayback(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                     WorldRandom& random, ScriptedMotions& motions);
    DeliveryPlayback(const DeliveryPlayback&) = delete;
    DeliveryPlayback& operator=(const DeliveryPlayback&) = delete;

    bool canPlay() const;
    // False when it cannot play now (nothing happens then, and `finished` is never called).
    bool play(const DeliveryPlan& plan, const core::Uuid& actor, bool preview,
              std::function<void(DeliveryEnding)> finished);
    void skip();
    bool skip(const core::Uuid& ifPerformedBy);
    const std::shared_ptr<DeliveryRun>& run() const { return run_; }

    // The stage effect a delivery mood flourishes with on its even beats.
    static std::optional<brain::StageEffect> flourish(std::string_view moodID);
    // How long a thrown egg waits before it flies, for a prop shown `seconds`.
    static double eggWait(double seconds);
    static core::Mood faceOf(const DeliveryPlan& plan);

private:
    using RunPtr = std::shared_ptr<DeliveryRun>;
    void runStep(const RunPtr& run, std::size_t i);
    void enter(const std::string& id, const DeliveryPlan::Step& step, const RunPtr& run, PetActor& actor);
    void beat(std::int64_t number, const DeliveryPlan::Step& step, const RunPtr& run, PetActor& actor);
    void exit(const std::string& id, const DeliveryPlan::Step& step, const RunPtr& run, PetActor& actor);
    void addProp(const DeliveryPlan::Prop& prop, PetActor& actor, double seconds, const RunPtr& run);
    void throwEgg(const std::shared_ptr<scene::Node>& egg, PetActor& actor, double m, double seconds, const RunPtr& run);
    static void flyPlane(scene::Node& plane, double m, double s, double seconds);
    void reactToDelivery(const std::string& face, DisplayID display, const core::Uuid& except);
    // By value: the caller may hand over the playing run itself, which this clears.
    void finish(RunPtr run, DeliveryEnding ending);

    void playMotion(const DeliveryPlan::Step& step, const RunPtr& run, PetActor& actor);
    void puffAt(const core::Uuid& pet, double size) const;
    void thump() const;
    std::optional<DisplayInfo> displayOf(const PetActor& actor) const;
    // Runs `body` after `seconds` with the performer, unless the run ended or its pet left.
    void later(double seconds, const RunPtr& run, std::function<void(PetActor&)> body);
    static void resetSprite(PetActor& actor);

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    ScriptedMotions& motions_;
    RunPtr run_;
    Later later_{clock_};
};

} // namespace kobble::stage
