#include "app/glue/life/CheckInFollowUps.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"

#include <algorithm>
#include <set>

namespace kobble::app {

void CheckInFollowUps::rareVisit(const std::string& coat) {
    doors_.changes.perform([coat](episodes::HouseholdEngine& engine) { return beginRareVisit(engine, coat); }, {});
}

void CheckInFollowUps::mysteryGuest() { doors_.changes.perform(&scheduleMysteryGuest, {}); }

episodes::EngineEvents CheckInFollowUps::beginRareVisit(episodes::HouseholdEngine& engine, const std::string& coat) {
    auto& brain = engine.brain;
    const brain::SurpriseInstance visit{.id = brain.newID(),
                                        .type = "rareSpawn",
                                        .tag = content::L("RARE"),
                                        .startedAt = brain.now(),
                                        .duration = rareSeconds,
                                        .rareCoat = coat};
    episodes::EngineEvents events;
    episodes::appendBrainEvents(events, brain::surprises::begin(brain, visit));
    return events;
}

episodes::EngineEvents CheckInFollowUps::scheduleMysteryGuest(episodes::HouseholdEngine& engine) {
    auto& brain = engine.brain;
    auto& household = brain.household;
    if (household.stray && !household.stray->gone) return {};
    std::set<std::string> joined;
    for (const auto& pet : household.zida)
        if (pet.templateID) joined.insert(*pet.templateID);
    std::vector<std::string> candidates;
    for (const auto& stray : brain.content->strays.strays)
        if (!joined.contains(stray.id)) candidates.push_back(stray.id);
    const auto chosen = brain.roll("visitor", [&](core::PCG32& rng) { return rng.pick(candidates); });
    if (!chosen) return {};
    household.stray = brain::StrayVisit{.strayID = *chosen,
                                        .day = household.day,
                                        .arrivesAt = brain.now().adding(guestArrivesAfter)};
    return {};
}

void CheckInFollowUps::gatherForHang() {
    const auto out = doors_.household.brain().household.outZida();
    const auto count = std::min(out.size(), hangHearts);
    for (std::size_t i = 0; i < count; ++i)
        hooks_.bubbles().effect(out[i].id, brain::StageEffect::hearts);
}

} // namespace kobble::app
