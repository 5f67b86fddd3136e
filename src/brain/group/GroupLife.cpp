// Group life (truces, crews, capers, sports, projects, shows) is not built yet: the truce and crew
// lookups read the stored records and the stage's sports sides are kept; every other operation
// changes nothing, answers "no" and makes no events until that feature fills this file.
#include "brain/group/GroupLife.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/SportsSide.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain::group {

std::optional<Truce> truce(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    const auto& truces = brain.household.truces;
    if (!truces) return std::nullopt;
    const auto found = std::ranges::find_if(
        *truces, [&](const Truce& t) { return (t.a == a && t.b == b) || (t.a == b && t.b == a); });
    return found == truces->end() ? std::nullopt : std::optional{*found};
}

bool hasTruce(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    return truce(brain, a, b).has_value();
}

const std::vector<Crew>& crews(const Brain& brain) {
    static const std::vector<Crew> none;
    return brain.household.crews ? *brain.household.crews : none;
}

std::optional<Crew> crew(const Brain& brain, const core::Uuid& pet) {
    for (const Crew& c : crews(brain))
        if (std::ranges::find(c.members, pet) != c.members.end()) return c;
    return std::nullopt;
}

bool canBroker(const Brain&, const core::Uuid&, const core::Uuid&, const core::Uuid&) {
    return false;
}

BrainEvents breakTruce(Brain&, const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents makeTruce(Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

void formCrew(Brain&, const std::string&, const std::vector<core::Uuid>&) {}

void joinCrew(Brain&, const core::Uuid&, const core::Uuid&) {}

void leaveCrew(Brain&, const core::Uuid&) {}

BrainEvents caper(Brain&, const core::Uuid&, const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents assignSportsSides(Brain&) {
    return {};
}

void setSportsSides(Brain& brain, const std::map<core::Uuid, std::string>& sides) {
    for (const auto& [petID, side] : sides) {
        const auto index = brain.household.index(petID);
        if (index && core::enumFromId<SportsSide>(side)) brain.household.zida[*index].sportsSide = side;
    }
}

BrainEvents sportsResult(Brain&, std::optional<bool>, const std::string&) {
    return {};
}

BrainEvents projectAdmired(Brain&, const core::Uuid&, const core::Uuid&, const std::string&) {
    return {};
}

BrainEvents projectWrecked(Brain&, const core::Uuid&, const core::Uuid&, const std::string&) {
    return {};
}

BrainEvents projectDefended(Brain&, const core::Uuid&, const std::vector<core::Uuid>&, const core::Uuid&,
                            const std::string&) {
    return {};
}

BrainEvents windowDefended(Brain&, const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents instinctChased(Brain&, const core::Uuid&, const core::Uuid&, bool) {
    return {};
}

BrainEvents bonked(Brain&, const core::Uuid&, const core::Uuid&) {
    return {};
}

BrainEvents rescued(Brain&, const core::Uuid&, const core::Uuid&, const std::optional<core::Uuid>&) {
    return {};
}

BrainEvents showPlayed(Brain&, const ShowOutcome&) {
    return {};
}

BrainEvents tidyCrews(Brain&) {
    return {};
}

BrainEvents tidyTruces(Brain&) {
    return {};
}

} // namespace kobble::brain::group
