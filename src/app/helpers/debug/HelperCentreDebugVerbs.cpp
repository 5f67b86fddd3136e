/*
 * Answers a debug command with a plain text account of the helper centre, for tests that need to
 * know what it has done. The command checks that it got no extra words and that a live centre is
 * running, then takes a signal snapshot and turns both into lines. Nothing here changes the centre
 * or its alerts.
 */
#include "app/helpers/debug/HelperCentreDebugVerbs.hpp"

#include "app/helpers/LiveHelpers.hpp"
#include "app/signals/SignalSources.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

namespace {

// What the rules read that a test sets up: the calendar's events and the battery.
std::string seen(const signals::SignalSnapshot& snapshot) {
    const auto& power = snapshot.power;
    // The order decides where flags overlap: without a battery the other flags are ignored, and
    // charging wins over onBattery. The level is given only on battery, so 40 reads as "on battery
    // at 40%".
    const std::string battery = !power.hasBattery ? "no battery"
                                : power.charging  ? "battery charging"
                                : power.onBattery ? "on battery at " + std::to_string(power.level) + "%"
                                                  : "battery on power";
    return std::to_string(snapshot.events.size()) + " calendar events, " + battery;
}

std::string described(const LiveHelpers& live, const signals::SignalSnapshot& snapshot) {
    const helpers::HelperCenter& centre = live.centre();
    std::string lines = "passes " + std::to_string(live.passes()) + " over " + seen(snapshot);
    if (const auto& showing = centre.showing()) lines += "\nshowing " + showing->helper;
    // The lines below come from this one value. The hourly count is printed even at 0, while an
    // empty list adds no line.
    const helpers::CentreMemory kept = centre.memory();
    lines += "\nshown this hour " + std::to_string(kept.shownThisHour.size());
    for (const auto& alert : kept.queued) lines += "\nqueued " + alert.helper;
    for (const auto& alert : kept.heldBack) lines += "\nheld back " + alert.helper;
    for (const auto& putOff : kept.putOff) lines += "\nput off " + putOff.alert.helper;
    for (const auto& admitted : kept.admitted) lines += "\nlet in " + admitted.key;
    return lines;
}

} // namespace

// The verb keeps references to both service slots, so these must outlive the verb table.
void addHelperCentreDebugVerbs(core::debug::DebugVerbs& verbs, const Service<Helpers>& helpers,
                               const Service<SignalSources>& hub) {
    verbs.add({"helper-centre", "helper-centre   the helper centre's passes and the alerts it shows, queues, holds back, put off and let in",
               [&helpers, &hub](const core::debug::DebugWords& words) -> core::debug::DebugAnswer {
                   if (!words.empty()) return std::unexpected("Unexpected " + words.front() + ".");
                   // The slot is read at each command, and an implementation other than
                   // LiveHelpers gives a null pointer here and an error answer.
                   const auto* live = dynamic_cast<const LiveHelpers*>(&*helpers);
                   if (!live) return std::unexpected(std::string("No helper centre runs."));
                   return described(*live, hub->snapshot());
               }});
}

} // namespace kobble::app
