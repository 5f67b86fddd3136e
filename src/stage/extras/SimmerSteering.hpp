#pragma once

#include "core/time/Date.hpp"
#include "stage/world/StageParts.hpp"

#include <optional>
#include <vector>

namespace kobble::stage {

class PetActor;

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

    explicit SimmerSteering(StageParts parts) : parts_(std::move(parts)) {}

    double calmSpeed(const PetActor& actor) const;
    // The pets on the actor's display, shown, that it is at odds with now.
    std::vector<PetActor*> rivals(const PetActor& actor) const;
    static bool keepsAway(const PetActor& a, const PetActor& b, core::Date at);
    // True when the pet walked off from crowding rivals, which makes its behaviour choice.
    bool retreatIfCrowded(PetActor& actor);
    // The pet sits sulking with its back to `awayFrom`, or to its first rival.
    void sulk(PetActor& actor, const PetActor* awayFrom);

private:
    StageParts parts_;
};

} // namespace kobble::stage
