/*
 * Changes what pets wear on its own: wardrobeTick now and then lets a pet pick new clothes, and
 * occasionTick dresses the household for what the user is doing. Both are meant to be called again
 * and again, and both hold back while the user is idle or the stage should keep quiet. They read
 * the world through the port and send their changes to the brain as inputs through its roads.
 */
#include "app/life/LiveLife.hpp"
#include "app/life/Occasions.hpp"

#include "brain/belongings/Wardrobe.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>

namespace kobble::app {

void LiveLife::wardrobeTick() {
    const core::Date now = port_.roads.now();
    if (now < nextClothesChange_) return;
    // The next turn is set first: a turn that changes nothing still waits its time.
    nextClothesChange_ = now.adding(port_.draw.between(clothesEveryLeast, clothesEveryMost));
    const signals::SignalSnapshot snapshot = port_.snapshot();
    // The next turn is already set, so one that falls in a quiet or idle spell is skipped, not
    // made up for afterwards.
    if (snapshot.idleSeconds >= idleLimit || port_.keepQuiet(snapshot)) return;
    const brain::Brain& brain = port_.roads.brain();
    if (brain::belongings::wardrobe(brain).empty()) return;
    std::vector<core::Uuid> candidates;
    // A pet with no stored choice counts as one that dresses itself; only an explicit false leaves
    // it out.
    for (const brain::Pet& pet : brain.household.outZida())
        if (pet.dressesThemselves.value_or(true)) candidates.push_back(pet.id);
    if (candidates.empty()) return;
    const core::Uuid chosen = candidates[port_.draw.pick(candidates.size())];
    // A change the stage cannot play changes nothing.
    (void)port_.changeClothes(chosen, guarded([this, chosen] {
        // The brain changes the clothes inside the swap callback, so it follows the stage. The id
        // is captured by value because this call has returned by the time a delayed swap runs.
        port_.roads.act(brain::BrainInput{brain::input::ChangeClothes{chosen}});
    }));
}

void LiveLife::occasionTick() {
    const brain::Household& household = port_.roads.brain().household;
    // This comes before the quiet check, so turning the setting off clears the occasion even while
    // the stage is hidden or the user is away.
    if (!port_.settings().dressForActivity) {
        if (household.occasion) port_.roads.act(brain::BrainInput{brain::input::SetOccasion{std::nullopt}});
        return;
    }
    const signals::SignalSnapshot snapshot = port_.snapshot();
    if (snapshot.idleSeconds >= idleLimit || port_.keepQuiet(snapshot)) return;
    const core::Date now = port_.roads.now();
    const auto occasion = currentOccasion(snapshot);
    // Any different guess restarts the wait, including a return to the earlier one. A short glance
    // at another application thus changes the guess twice and never lasts long enough to change
    // the clothes.
    if (occasion != pendingOccasion_) {
        pendingOccasion_ = occasion;
        pendingSince_ = now;
        return;
    }
    if (occasion == household.occasion) return;
    if (now.since(pendingSince_) >= occasionSteady)
        port_.roads.act(brain::BrainInput{brain::input::SetOccasion{occasion}});
}

std::optional<std::string> LiveLife::currentOccasion(const signals::SignalSnapshot& snapshot) const {
    const core::Date now = port_.roads.now();
    const core::Calendar calendar = port_.calendar();
    // The test below treats days 1 and 7 as the weekend, so 2 to 6 are the days on which the
    // school and work hours count.
    const int weekday = calendar.weekday(now);
    return Occasions::current({.front = snapshot.frontAppDesktopId.value_or(""),
                               .fullScreen = snapshot.fullScreen,
                               .controllers = !snapshot.controllers.empty(),
                               .groups = port_.groups(),
                               .schoolPlan = port_.schoolPlan(),
                               .planner = snapshot.planner,
                               .now = now,
                               .hour = calendar.hour(now),
                               .weekend = weekday == 1 || weekday == 7});
}

} // namespace kobble::app
