#pragma once

#include "app/doors/Doors.hpp"
#include "episodes/engine/EngineFwd.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <cstddef>
#include <string>

namespace kobble::app {

// What a claimed check-in brings later (a rare visitor, a mystery guest) and the group hang.
// The engine steps read the household when they run, not when the claim was made.
class CheckInFollowUps {
public:
    static constexpr double rareSeconds = 5;
    static constexpr double guestArrivesAfter = 60;
    static constexpr std::size_t hangHearts = 3;

    // The engine steps go to the brain thread through `doors.changes`.
    CheckInFollowUps(const Doors& doors, stage::StageHooks& hooks) : doors_(doors), hooks_(hooks) {}

    void rareVisit(const std::string& coat);
    void mysteryGuest();
    // Hearts over the first three out pets.
    void gatherForHang();

    // The engine steps, run on the brain thread.
    static episodes::EngineEvents beginRareVisit(episodes::HouseholdEngine& engine, const std::string& coat);
    static episodes::EngineEvents scheduleMysteryGuest(episodes::HouseholdEngine& engine);

private:
    Doors doors_;
    stage::StageHooks& hooks_;
};

} // namespace kobble::app
