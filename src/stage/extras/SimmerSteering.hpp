#pragma once

#include "core/time/Date.hpp"

#include <optional>
#include <vector>

namespace kobble::stage {

class PetActor;
class StageClock;
class StageController;
class StageHooks;
class StageWorld;
class WorldRandom;

// How a simmering pet shows it on the stage: it walks slower while the simmer is fresh (and any
// pet slower under a heavy load), keeps away from the pets it is at odds with, walks off when they
// crowd it, and sulks with its back to them, now and then letting off steam. Main thread only.
class SimmerSteering {
public:
    // Heat above which a pet walks off from crowding rivals, and above which it steams.
    static constexpr double retreatsAbove = 0.25;
    static constexpr double steamsAbove = 0.5;
    // Rivals closer than these (in pet sizes, strictly) crowd a pet.
    static constexpr double crowdWidth = 3.5;
    static constexpr double crowdHeight = 2;

    SimmerSteering(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                   WorldRandom& random)
        : stage_(stage), world_(world), hooks_(hooks), clock_(clock), random_(random) {}

    double calmSpeed(const PetActor& actor) const;
    // The pets on the actor's display, shown, that it is at odds with now.
    std::vector<PetActor*> rivals(const PetActor& actor) const;
    static bool keepsAway(const PetActor& a, const PetActor& b, core::Date at);
    // True when the pet walked off from crowding rivals, which makes its behaviour choice.
    bool retreatIfCrowded(PetActor& actor);
    // The pet sits sulking with its back to `awayFrom`, or to its first rival.
    void sulk(PetActor& actor, const PetActor* awayFrom);

private:
    StageController& stage_;
    StageWorld& world_;
    StageHooks& hooks_;
    StageClock& clock_;
    WorldRandom& random_;
};

} // namespace kobble::stage
