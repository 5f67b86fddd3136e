#pragma once

#include "app/doors/Doors.hpp"
#include "app/model/BrainActor.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <functional>
#include <string>

namespace kobble::app {

// What a claimed check-in brings later (a rare visitor, a mystery guest) and the group hang.
// The engine steps read the household when they run, not when the claim was made.
class CheckInFollowUps {
public:
    static constexpr double rareSeconds = 5;
    static constexpr double guestArrivesAfter = 60;
    static constexpr std::size_t hangHearts = 3;

    // Hands an engine change to the brain thread; the model's `perform`.
    using Perform = std::function<void(BrainActor::Change)>;

    CheckInFollowUps(const Doors& doors, Perform perform, stage::StageHooks& hooks)
        : doors_(doors), perform_(std::move(perform)), hooks_(hooks) {}

    void rareVisit(const std::string& coat);
    void mysteryGuest();
    // Hearts over the first three out pets.
    void gatherForHang();

    // The engine steps, run on the brain thread.
    static episodes::EngineEvents beginRareVisit(episodes::HouseholdEngine& engine, const std::string& coat);
    static episodes::EngineEvents scheduleMysteryGuest(episodes::HouseholdEngine& engine);

private:
    Doors doors_;
    Perform perform_;
    stage::StageHooks& hooks_;
};

} // namespace kobble::app
