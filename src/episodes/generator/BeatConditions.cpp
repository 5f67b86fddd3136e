#include "episodes/generator/EpisodeGenerator.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/mind/readings/Readings.hpp"

#include <algorithm>

namespace kobble::episodes {
namespace {

bool set(const std::optional<bool>& flag) { return flag.value_or(false); }

bool brbBeforeAway(const brain::Household& household, const EpisodeGenerator::Situation& situation) {
    return household.brb && situation.awayFrom.adding(-3600) <= *household.brb && *household.brb <= situation.awayTo;
}

bool pendingIssue(const brain::Brain& brain) {
    return std::ranges::any_of(brain.household.zida,
                               [&](const brain::Pet& pet) { return !brain.userGrudges(pet.id).empty(); });
}

bool night(const brain::Brain& brain, const EpisodeGenerator::Situation& situation) {
    return situation.awayTo.since(situation.awayFrom) >= 43200 || brain.calendar().hour(situation.awayTo) <= 6;
}

bool anyBeef(const brain::Brain& brain) {
    return std::ranges::any_of(brain::readings::pairLabels(brain.household), [](const brain::PairLabel& pair) {
        return pair.label == brain::RelationshipLabel::beef;
    });
}

bool oppRecent(const brain::Household& household) {
    return household.lastOpp && household.day - household.lastOpp->day <= 1;
}

bool presentCrew(const brain::Brain& brain) {
    const std::vector<brain::Pet> present = brain.household.presentZida();
    const auto isPresent = [&](const core::Uuid& id) {
        return std::ranges::any_of(present, [&](const brain::Pet& pet) { return pet.id == id; });
    };
    return std::ranges::any_of(brain::group::crews(brain), [&](const brain::Crew& crew) {
        return std::ranges::count_if(crew.members, isPresent) >= 2;
    });
}

} // namespace

bool EpisodeGenerator::conditionsHold(const std::optional<content::BeatConditions>& conditions,
                                      const brain::Brain& brain, const Situation& situation) {
    if (!conditions) return true;
    const content::BeatConditions& c = *conditions;
    const brain::Household& household = brain.household;
    if (c.minZida && static_cast<std::int64_t>(household.presentZida().size()) < *c.minZida) return false;
    if (set(c.brbBeforeAway) && !brbBeforeAway(household, situation)) return false;
    if (set(c.eventWeek) && !(situation.event && situation.event->dayIndex <= 5)) return false;
    if (set(c.strayDay) && !situation.stray) return false;
    if (set(c.pendingIssue) && !pendingIssue(brain)) return false;
    if (set(c.night) && !night(brain, situation)) return false;
    if (c.minAwayHours && !(situation.awayTo.since(situation.awayFrom) / 3600 >= *c.minAwayHours)) return false;
    if (set(c.anyBeef) && !anyBeef(brain)) return false;
    if (set(c.oppRecent) && !oppRecent(household)) return false;
    if (set(c.crew) && !presentCrew(brain)) return false;
    return true;
}

} // namespace kobble::episodes
