// The whole plan of a visitor's chase: how many victims, how many opps come along, everyone's part
// around the first victim and the police for the whole group.
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/mind/Brain.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::brain::opps {
namespace {

// A wish is clamped and uses no draw. Otherwise, with a factor of 1.0, 40% of scares have one
// victim, 27% two (0.6 * 0.45) and 33% three (0.6 * 0.55).
int victimCount(std::optional<int> wanted, double chaos, core::PCG32& rng) {
    if (wanted) return std::clamp(*wanted, 1, mostScareVictims);
    if (!rng.chance(std::min(0.6 * chaos, 0.85))) return 1;
    return rng.chance(std::min(0.55 * chaos, 0.8)) ? 3 : 2;
}

int groupSize(std::optional<int> wanted, int outPets, double chaos, core::PCG32& rng) {
    const int room = std::max(outPets, 1);
    // The lead counts, so a wish of zero or less still gives 1. A larger wish is held to the
    // number of pets out.
    if (wanted) return *wanted < 1 ? 1 : std::min({*wanted, room, mostOppGroup});
    if (outPets < 2 || !rng.chance(std::min(0.5 * chaos, 0.85))) return 1;
    const double u = rng.unit();
    if (u < 0.55) return 2;
    // One draw splits 55% two, 30% three, 15% four. With two pets out, `room` cuts each of these
    // to 2.
    return std::min(room, u < 0.85 ? 3 : 4);
}

} // namespace

double oppChaosFactor(ChaosLevel chaos) {
    switch (chaos) {
    case ChaosLevel::chill: return 0.6;
    case ChaosLevel::normal: return 1.0;
    case ChaosLevel::unhinged: return 1.3;
    }
    return 1.0;
}

std::optional<OppScarePlan> oppGroupScare(const Brain& brain, content::OppKind lead,
                                          const std::vector<core::Uuid>& among, std::optional<int> wantedGroup,
                                          std::optional<int> wantedVictims, core::PCG32& rng) {
    const double chaos = oppChaosFactor(brain.household.chaos);
    const auto victims = oppVictims(brain, among, victimCount(wantedVictims, chaos, rng), rng);
    // Fewer victims than asked for are fine, but none means no scare.
    if (victims.empty()) return std::nullopt;

    const auto outPets = std::ranges::count_if(brain.household.zida, [&](const Pet& pet) {
        return contains(among, pet.id) && pet.status.is<petstatus::Out>() && !pet.isStray;
    });
    const int size = groupSize(wantedGroup, static_cast<int>(outPets), chaos, rng);
    std::vector<content::OppKind> pool;
    for (const content::OppKind opp : core::allCases<content::OppKind>())
        if (opp != lead) pool.push_back(opp);
    std::vector<content::OppKind> companions;
    // The lead fills one place. Erasing each pick keeps the companions distinct.
    while (std::cmp_less(companions.size(), size - 1) && !pool.empty()) {
        const auto at = pool.begin() + static_cast<std::ptrdiff_t>(rng.next32() % pool.size());
        companions.push_back(*at);
        pool.erase(at);
    }

    // Only the first victim is kept out of the roles, so a later victim may also shield or comfort
    // it.
    OppScarePlan plan = oppScarePlan(brain, lead, victims.front(), among, rng);
    plan.companions = companions;
    plan.nextVictims.assign(victims.begin() + 1, victims.end());
    // Replaces the crew that oppScarePlan drew for the lead alone, since companions can turn the
    // car into a truck.
    if (plan.police == PoliceResponse::helps) plan.crew = oppCrew(brain, lead, companions, rng);
    return plan;
}

} // namespace kobble::brain::opps
