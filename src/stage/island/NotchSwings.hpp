#pragma once

#include "stage/cards/StageCards.hpp"
#include "stage/island/StageIsland.hpp"

namespace kobble::stage {

// Now and then a pet leaps up to the island, swings hand over hand along its lower edge, swings
// at the far end and drops. One pet at a time, one play per 15 minutes, never while anything else
// claims the top of the screen or the pointer is near. The leap itself is the world's climb.
class NotchSwings {
public:
    static constexpr double playGap = 900;
    static constexpr double pointerClear = 260;  // no new play with the pointer this near
    static constexpr double pointerRelease = 180; // a swinging pet lets go with the pointer this near

    NotchSwings(StageController& stage, StageHooks& hooks, StageClock& clock, const StageIsland& island,
                const StageCards& cards)
        : stage_(stage), hooks_(hooks), clock_(clock), island_(island), cards_(cards) {}

    bool canPlayAtNotch(const PetActor& actor) const;
    bool startNotchSwing(PetActor& actor);
    void stepSwing(PetActor& actor, const mode::Swinging& swing, core::Date now);
    void letGo(PetActor& actor, double swingVelocity);
    // Every pet leaping to or swinging from the island drops.
    void letGoOfNotch();
    // Starts a play at once with the leftmost pet that may; the waiting time is waived.
    bool playAtNotchNow();

private:
    // How far the pet hangs below the bar, the spacing of its swings and the most the bar is
    // inset at each end: by pet size.
    double rope() const { return 0.9 * stage_.pointSize(); }
    double spacing() const { return 0.38 * stage_.pointSize(); }
    double endInset() const { return 0.3 * stage_.pointSize(); }
    std::optional<QRectF> notch(const PetActor& actor) const;
    void drop(PetActor& actor, QPointF velocity);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    const StageIsland& island_;
    const StageCards& cards_;
    core::Date lastNotchPlay_ = core::Date::fromSeconds(-1e12);
};

} // namespace kobble::stage
