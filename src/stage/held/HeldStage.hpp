#pragma once

#include "stage/hooks/StageHeldItems.hpp"

#include <map>

namespace kobble::stage {

class StageClock;
class StageController;

// The things pets carry for the user: each holding pet gets a "heldItem" node on its sprite (the
// card of the item, its badge and its name tag) and rocks gently as it walks with the load,
// slower the heavier it is.
class HeldStage final : public StageHeldItems {
public:
    HeldStage(StageController& stage, StageClock& clock) : stage_(stage), clock_(clock) {}

    void setHeld(const core::Uuid& pet, const std::optional<HeldProp>& prop) override;
    void setHeldStrain(const core::Uuid& pet, double strain) override;
    bool isHolding(const core::Uuid& pet) const override { return props_.contains(pet); }
    void applyHeld(PetActor& actor) override;
    std::string heldTag(const core::Uuid& pet) const override;
    void tickCarry(PetActor& actor, double dt) override;

    const HeldProp* prop(const core::Uuid& pet) const;

private:
    struct Motion {
        double lastX = 0;
        double rock = 0;
        bool rocking = false;
    };

    StageController& stage_;
    StageClock& clock_;
    std::map<core::Uuid, HeldProp> props_;
    std::map<core::Uuid, Motion> motion_;
};

// The walk of a pet carrying a load of this weight, as a share of its unladen pace.
double walkFactor(HeldWeight weight);

} // namespace kobble::stage
