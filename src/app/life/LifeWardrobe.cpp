/*
 * Runs two separate checks that share the limits on idling and quiet. One waits for a drawn
 * moment, picks a pet that dresses itself and asks the stage to play the change, and the brain is
 * told from the stage's callback. The other watches which occasion the desktop suggests and passes
 * it to the brain once it has stayed the same long enough.
 */
#include "app/life/LifeWardrobe.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/life/LifeGuard.hpp"
#include "app/life/LifeSurroundings.hpp"
#include "app/life/Occasions.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "stage/hooks/StageHooks.hpp"

#include "brain/belongings/Wardrobe.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageStations.hpp"

#include <algorithm>

namespace kobble::app {

LifeWardrobe::LifeWardrobe(const Doors& doors, LifeSurroundings& around, const UniformDraw& draw,
                           const LifeGuard& guard)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), desktop_(doors.desktop),
      stage_(doors.stage), around_(around), draw_(draw), guard_(guard), nextChange_(clock_.now().adding(firstChange)) {}

void LifeWardrobe::tick() {
    const core::Date now = clock_.now();
    // An early call costs no snapshot and no draw.
    if (now < nextChange_) return;
    // The next turn is set first: a turn that changes nothing still waits its time.
    nextChange_ = now.adding(draw_.between(everyLeast, everyMost));
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    if (snapshot.idleSeconds >= idleLimit || desktop_.keepQuiet(snapshot)) return;
    const brain::Brain& brain = household_.brain();
    if (brain::belongings::wardrobe(brain).empty()) return;
    std::vector<core::Uuid> candidates;
    // A pet with no stored choice counts as dressing itself; just an explicit false keeps it out.
    for (const brain::Pet& pet : brain.household.outZida())
        if (pet.dressesThemselves.value_or(true)) candidates.push_back(pet.id);
    if (candidates.empty()) return;
    // The list is known to hold at least one pet here, so the pick has a range to draw from.
    const core::Uuid chosen = candidates[draw_.pick(candidates.size())];
    // A change the stage cannot play changes nothing.
    (void)stage_.stations().changeClothes(chosen, guard_.guarded([this, chosen] {
        // The id is captured by value, since the callback may run after this method has returned.
        changes_.act(brain::BrainInput{brain::input::ChangeClothes{chosen}});
    }));
}

void LifeWardrobe::occasionTick() {
    const brain::Household& household = household_.brain().household;
    // With the setting off, the occasion is cleared without waiting for the steady time, even
    // while the user is idle. The inner test keeps the brain from being told again every minute.
    if (!household_.settings().dressForActivity) {
        if (household.occasion) changes_.act(brain::BrainInput{brain::input::SetOccasion{std::nullopt}});
        return;
    }
    const signals::SignalSnapshot snapshot = desktop_.snapshot();
    if (snapshot.idleSeconds >= idleLimit || desktop_.keepQuiet(snapshot)) return;
    const core::Date now = clock_.now();
    const auto occasion = currentOccasion(snapshot);
    // A different answer, including none at all, starts the wait over. A game first seen at 10:00
    // and still there each minute has held 180 seconds at 10:03 and 240 at 10:04, when it is
    // applied.
    if (occasion != pendingOccasion_) {
        pendingOccasion_ = occasion;
        pendingSince_ = now;
        return;
    }
    // Already in force, so there is nothing to tell the brain.
    if (occasion == household.occasion) return;
    if (now.since(pendingSince_) >= occasionSteady)
        changes_.act(brain::BrainInput{brain::input::SetOccasion{occasion}});
}

std::optional<std::string> LifeWardrobe::currentOccasion(const signals::SignalSnapshot& snapshot) const {
    const core::Date now = clock_.now();
    const core::Calendar calendar = clock_.calendar();
    const int weekday = calendar.weekday(now);
    return Occasions::current({.front = snapshot.frontAppDesktopId.value_or(""),
                               .fullScreen = snapshot.fullScreen,
                               .controllers = !snapshot.controllers.empty(),
                               .groups = household_.preferences().groups,
                               .schoolPlan = around_.schoolPlan(),
                               .planner = snapshot.planner,
                               .now = now,
                               .hour = calendar.hour(now),
                               .weekend = weekday == 1 || weekday == 7});
}

} // namespace kobble::app
