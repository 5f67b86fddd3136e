#pragma once

#include "stage/held/carry/HeldProp.hpp"
#include "stage/hooks/StagePassing.hpp"
#include "stage/world/StageParts.hpp"

#include <QPointF>
#include <functional>
#include <memory>

namespace kobble::stage {

class HeldStage;
class PetActor;

// A pet hands what it holds to another on its display: the taker walks over, the two face each
// other, the taker sits and the item flies from the giver's arms to just above the taker's head,
// and the giver sparkles. The held records are the application's: this only plays the scene and
// says whether it landed.
class HeldPassing final : public StagePassing {
public:
    static constexpr double timeout = 25;          // seconds a taker has to get there
    static constexpr double holdOff = 30;          // seconds neither pet chooses a behaviour of its own
    static constexpr double tossSeconds = 0.75;
    static constexpr double takerSits = 4;

    HeldPassing(StageParts parts, const HeldStage& held) : parts_(std::move(parts)), held_(held) {}

    bool canTake(const core::Uuid& taker, const core::Uuid& giver) const override;
    void passHeld(const core::Uuid& giver, const core::Uuid& taker, std::function<void(bool)> done) override;
    // The toss alone, from where the giver's arms show the item to above the taker's head; `done`
    // runs once, at once when nothing is drawn.
    void flyHeld(const HeldProp& prop, const PetActor& giver, const PetActor& taker, std::function<void()> done);

    // Where the taker meets the giver on a floor from `minX` to `maxX`.
    static double meetingSpot(double giverX, double takerX, double minX, double maxX, double size);

private:
    StageParts parts_;
    const HeldStage& held_;
    Later later_{parts_.later()};
};

} // namespace kobble::stage
