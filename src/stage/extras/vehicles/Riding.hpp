#pragma once

#include "core/Uuid.hpp"
#include "stage/desktop/Later.hpp"
#include "stage/types/DriveRun.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace kobble::stage {

class PetActor;
class StageBelongings;
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
class WorldRandom;
struct Surface;

// A lap on a pet's parked vehicle: the pet jumps on, drives out along its surface, may fire a
// nitro boost that hops it with flames onto a window top and back down, drives back home when
// asked, hops off and leaves the vehicle parked where it got off. Every step holds the pet by its
// id: a pet gone ends the lap silently. Main thread only.
class Riding {
public:
    Riding(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
           WorldRandom& random, StageBelongings& belongings)
        : stage_(stage), world_(world), hooks_(hooks), clock_(clock), random_(random),
          belongings_(belongings) {}
    ~Riding();

    // From the boarding point: false when the pet has no parked vehicle to ride, and `then` is
    // not called.
    bool drive(PetActor& actor, const DriveRun& run);
    // How far a lap's outward drive goes: half the lap at ride speed, between 3.5 and 7 pet sizes.
    static double outwardDistance(double rideSpeed, double seconds, double pet, bool reduceMotion);
    // The window top a boost would land on, by a random pick among those that fit.
    std::optional<Surface> nitroTarget(const PetActor& actor) const;

private:
    using Lap = std::shared_ptr<DriveRun>;

    void mount(PetActor& actor, std::function<void(PetActor&)> then);
    void driveOut(PetActor& actor, const Lap& lap);
    void nitroUp(PetActor& actor, const Surface& target, const Lap& lap);
    void nitroDown(PetActor& actor, const Lap& lap);
    void driveBack(PetActor& actor, const Lap& lap);
    void finish(PetActor& actor, const Lap& lap);
    void dismount(PetActor& actor, std::function<void(PetActor&)> then);
    void startFlames(PetActor& actor);
    void stopFlames(PetActor& actor);
    // The pet's own ride: its belonging's size and geometry, while it rides one.
    double rideSpeed(const PetActor& actor) const;
    double size(const PetActor& actor) const;
    double halfLength(const PetActor& actor, double fallback) const;
    // Runs `body` with the pet when the step comes, unless the pet has gone.
    std::function<void()> withPet(const core::Uuid& pet, std::function<void(PetActor&)> body) const;
    double base() const;

    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
    StageBelongings& belongings_;
    Later later_{clock_};
};

} // namespace kobble::stage
