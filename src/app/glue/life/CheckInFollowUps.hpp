#pragma once

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <string>

namespace kobble::app {

// What a claimed check-in brings later (a rare visitor, a mystery guest) and the group hang.
// The engine steps read the household when they run, not when the claim was made.
class CheckInFollowUps {
public:
    static constexpr double rareSeconds = 5;
    static constexpr double guestArrivesAfter = 60;
    static constexpr std::size_t hangHearts = 3;

    CheckInFollowUps(AppModel& model, stage::StageHooks& hooks) : model_(model), hooks_(hooks) {}

    void rareVisit(const std::string& coat);
    void mysteryGuest();
    // Hearts over the first three out pets.
    void gatherForHang();

    // The engine steps, run on the brain thread.
    static episodes::EngineEvents beginRareVisit(episodes::HouseholdEngine& engine, const std::string& coat);
    static episodes::EngineEvents scheduleMysteryGuest(episodes::HouseholdEngine& engine);

private:
    AppModel& model_;
    stage::StageHooks& hooks_;
};

} // namespace kobble::app
