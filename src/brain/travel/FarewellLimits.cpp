/*
 * Trims a restored farewell plan and its postcards in place and adds up what was dropped or
 * replaced, so that one warning covers the whole household. The plan's lists are cut in the order
 * friends, foes, attempts, because each later list is checked against what survived of the one
 * before it. A household without a farewell or a log has nothing to bound there.
 */
#include "brain/travel/FarewellLimits.hpp"

#include "brain/household/Household.hpp"
#include "content/atlas/AtlasPlaces.hpp"
#include "core/Log.hpp"

#include <algorithm>
#include <string>

namespace kobble::brain::travel {
namespace {

// Keeps the first `most` distinct ids that `keep` allows, in their order; counts what went.
std::size_t boundIds(std::vector<core::Uuid>& ids, std::size_t most, const auto& keep) {
    std::vector<core::Uuid> kept;
    for (const core::Uuid& id : ids)
        if (kept.size() < most && keep(id) && std::ranges::find(kept, id) == kept.end()) kept.push_back(id);
    // Counted before `ids` is overwritten: six distinct allowed friends with room for five keep
    // five and report 1.
    const std::size_t dropped = ids.size() - kept.size();
    ids = std::move(kept);
    return dropped;
}

std::size_t boundPlan(GreatFarewellPlan& plan) {
    std::size_t changed = boundIds(plan.friends, mostFarewellFriends, [](const core::Uuid&) { return true; });
    // A friend already cut by the limit above no longer counts as one, so the same id may stay
    // here as a foe.
    changed += boundIds(plan.foes, mostFarewellFoes,
                        [&](const core::Uuid& id) { return std::ranges::find(plan.friends, id) == plan.friends.end(); });
    std::vector<FarewellTruceAttempt> attempts;
    for (const FarewellTruceAttempt& attempt : plan.attempts) {
        const bool isFoe = std::ranges::find(plan.foes, attempt.other) != plan.foes.end();
        const bool repeated = std::ranges::any_of(attempts, [&](const auto& a) { return a.other == attempt.other; });
        if (attempts.size() < mostFarewellTruces && isFoe && !repeated) attempts.push_back(attempt);
    }
    changed += plan.attempts.size() - attempts.size();
    plan.attempts = std::move(attempts);
    const int seed = std::clamp(plan.lineSeed, 0, mostLineSeed);
    changed += seed != plan.lineSeed ? 1 : 0;
    plan.lineSeed = seed;
    return changed;
}

std::size_t boundPostcard(Postcard& card) {
    std::size_t changed = 0;
    // An out-of-range line moves to the nearer end: 7 becomes 3, and -1 becomes 0.
    if (const int line = std::clamp(card.line, 0, postcardLines - 1); line != card.line) {
        card.line = line;
        ++changed;
    }
    if (!content::atlas::Place::withID(card.place)) {
        card.place = fallbackPostcardPlace;
        ++changed;
    }
    return changed;
}

} // namespace

void boundRestoredFarewell(Household& household) {
    std::size_t changed = household.farewell ? boundPlan(household.farewell->plan) : 0;
    if (household.farewellLog)
        for (Postcard& card : household.farewellLog->postcards) changed += boundPostcard(card);
    if (changed > 0)
        core::log(core::LogLevel::warning, "household",
                  "bounded " + std::to_string(changed) + " farewell values on reading");
}

} // namespace kobble::brain::travel
