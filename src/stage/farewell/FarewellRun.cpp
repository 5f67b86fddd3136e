/*
 * Works out where a farewell stands on its floor and keeps the scene's timetable. The layout
 * measures from one end of the strip, mostly in multiples of the pet size. Steps queued with
 * `later` wait in director time until a tick takes them out with `dueSteps`.
 */
#include "stage/farewell/FarewellRun.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

FarewellLayout layoutFarewell(const FarewellScript& script, const Surface& strip, double petSize) {
    const double s = petSize;
    const auto clamp = [&](double x) { return strip.clamp(x, s / 2); };
    FarewellLayout layout;
    layout.inward = script.lineSeed % 2 != 0 ? 1 : -1;
    const double in = layout.inward;
    layout.startX = in > 0 ? strip.minX : strip.maxX;
    layout.standX = layout.startX + in * 0.52 * strip.width();
    layout.planeLength = 3.4 * s * 0.9;
    layout.deskX = layout.startX + 4.4 * s * in;
    layout.gateX = layout.startX + in * (0.5 * layout.planeLength + 6.3 * s);
    auto& spots = layout.spots;
    spots[script.leaver] = clamp(layout.standX);
    for (std::size_t i = 0; i < script.friends.size(); ++i) {
        const double side = i % 2 == 0 ? 1 : -1;
        // With a pet size of 100 the first two friends stand 130 to either side of the leaver and
        // the next two 225, since `i / 2` drops the remainder.
        const double out = 1.3 * s + static_cast<double>(i / 2) * 0.95 * s;
        spots[script.friends[i]] = clamp(layout.standX + in * side * out);
    }
    for (std::size_t i = 0; i < script.foes.size(); ++i)
        spots[script.foes[i]] = clamp(layout.standX + in * (4.8 * s + static_cast<double>(i) * s));
    if (script.filmer && !spots.contains(*script.filmer)) spots[*script.filmer] = clamp(layout.standX - 3.4 * s * in);
    return layout;
}

// The director counts the attempts of the member `script`, which is declared before it and so
// already holds the moved script.
FarewellRun::FarewellRun(FarewellScript script_, DisplayID display_, bool animated_, core::Date now)
    : script(std::move(script_)), director(static_cast<int>(script.attempts.size())), display(display_),
      animated(animated_), lastTick(now) {}

std::string FarewellRun::name() const {
    const auto found = script.names.find(script.leaver);
    return found == script.names.end() ? std::string() : found->second;
}

std::string FarewellRun::name(const core::Uuid& pet) const {
    const auto found = script.names.find(pet);
    return found == script.names.end() ? content::L("a friend") : found->second;
}

bool FarewellRun::inCast(const core::Uuid& pet) const { return std::ranges::find(cast, pet) != cast.end(); }

std::vector<FarewellRun::Step> FarewellRun::dueSteps() {
    std::vector<Step> due;
    std::vector<Step> waiting;
    for (Step& step : queue) (step.at <= director.total ? due : waiting).push_back(std::move(step));
    // The queue is settled before the caller runs a body, so a step that queues another leaves it
    // for a later tick.
    queue = std::move(waiting);
    std::ranges::stable_sort(due, {}, &Step::at);
    return due;
}

} // namespace kobble::stage
