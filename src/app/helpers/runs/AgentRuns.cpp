/*
 * Keeps a table of working agents from their start and end updates, and sums it up as an island
 * showing the newest run and the time it has taken. Reading the count leaves the table alone,
 * while building the island also clears out stale runs.
 */
#include "app/helpers/runs/AgentRuns.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::app {

void AgentRuns::take(const signals::AgentUpdate& update, core::Date now) {
    using Event = signals::AgentUpdate::Event;
    switch (update.event) {
    case Event::start: runs_.try_emplace(update.key(), Run{update.agent, now}); break;
    case Event::done:
    case Event::failed:
    // An ending for a key that is not in the table does nothing.
    case Event::stop: runs_.erase(update.key()); break;
    case Event::waiting: break;
    }
}

int AgentRuns::liveCount(core::Date now) const {
    int count = 0;
    for (const auto& [key, run] : runs_) count += now.since(run.since) < liveSeconds ? 1 : 0;
    return count;
}

std::optional<scene::NotchIslandModel> AgentRuns::island(core::Date now, std::optional<render::PetLook> pet) {
    // Stale runs go first, so that the size used below counts live ones only. A run of exactly
    // 7200 seconds is stale, as in liveCount.
    std::erase_if(runs_, [&](const auto& entry) { return now.since(entry.second.since) >= liveSeconds; });
    const Run* newest = nullptr;
    for (const auto& [key, run] : runs_) {
        // On equal start times the first in key order stays.
        if (newest == nullptr || run.since > newest->since) newest = &run;
    }
    if (newest == nullptr) return std::nullopt;
    // Counts the runs besides the one named: three runs give " +2", a single run gives nothing.
    const std::string more = runs_.size() > 1 ? " +" + helpers::digits(static_cast<long long>(runs_.size()) - 1) : "";
    const std::string elapsed = helpers::Format::clock(now.since(newest->since));
    return scene::NotchIslandModel{
        .title = content::L("{agent}{more} \u00b7 working", {{"agent", newest->agent}, {"more", more}}),
        .detail = elapsed,
        .symbol = "sparkles",
        .pet = std::move(pet),
        .mood = core::Mood::neutral,
        .compact = elapsed,
        .compactDetail = content::L("working"),
    };
}

} // namespace kobble::app
