// The police that come to a scare: officers whose kinds and names differ from the household's
// pets while the catalog allows, so nobody takes an officer for one of the family.
#include "brain/opps/Opps.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/text/Folding.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace kobble::brain::opps {
namespace {

// Used when no catalog name is left to draw, so an officer still gets a name; several officers may
// then share it.
constexpr std::string_view noName = "Pip";

// The callers here pass `group` without the lead, so a size above 1 means three opps or more. A
// pair is big only with a trex or a bull in it: a lion with one other small opp is not.
bool bigScare(content::OppKind lead, const std::vector<content::OppKind>& group) {
    const auto big = [](content::OppKind opp) { return opp == content::OppKind::trex || opp == content::OppKind::bull; };
    return group.size() > 1 || big(lead) || std::ranges::any_of(group, big);
}

} // namespace

content::PoliceCrew oppCrew(const Brain& brain, content::OppKind lead, const std::vector<content::OppKind>& group,
                            core::PCG32& rng) {
    const auto& police = brain.content->cases.police;
    std::vector<core::Kind> kinds;
    // An id that matches no kind is skipped.
    for (const std::string& name : police.kinds)
        if (const auto kind = core::enumFromId<core::Kind>(name)) kinds.push_back(*kind);
    std::set<core::Kind> homeKinds;
    std::set<std::string> homeNames;
    for (const Pet& pet : brain.household.zida) {
        homeKinds.insert(pet.kind);
        homeNames.insert(core::foldCase(pet.name));
    }
    // Both sides are case-folded, so a pet called "REX" also rules out "Rex".
    std::vector<std::string> names;
    for (const std::string& name : police.names)
        if (!homeNames.contains(core::foldCase(name))) names.push_back(name);

    content::PoliceCrew crew;
    crew.vehicle = bigScare(lead, group) ? content::PoliceVehicle::truck : content::PoliceVehicle::car;
    const int size = content::crewSize(crew.vehicle);
    for (int i = 0; i < size; ++i) {
        std::vector<core::Kind> pool;
        // Built anew for each officer because `kinds` shrinks. Once only the pets' own kinds
        // remain, the next line allows those, and fox covers an empty catalog.
        std::ranges::copy_if(kinds, std::back_inserter(pool), [&](core::Kind kind) { return !homeKinds.contains(kind); });
        if (pool.empty()) pool = kinds;
        const core::Kind kind = rng.pick(pool).value_or(core::Kind::fox);
        // Taking out the drawn kind, and below it the name, keeps officers distinct while the
        // catalog lasts.
        std::erase(kinds, kind);
        const std::string name = rng.pick(names).value_or(std::string(noName));
        std::erase(names, name);
        // Only the first officer is strict.
        crew.officers.push_back({.id = justice::officerID(rng),
                                 .name = name,
                                 .kind = kind,
                                 .temper = i == 0 ? content::OfficerTemper::strict : content::OfficerTemper::soft,
                                 .rank = content::OfficerRank::officer});
    }
    return crew;
}

} // namespace kobble::brain::opps
