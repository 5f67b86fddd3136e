// Whom a scare may chase: a pet is left alone for a day after being chased, after two chases in a
// week, and while it rests after a petition.
#include "brain/opps/Opps.hpp"
#include "brain/opps/OppSteps.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::opps {

bool mayBeOppVictim(const Brain& brain, const core::Uuid& pet) {
    if (isResting(brain, pet)) return false;
    const Household& household = brain.household;
    const auto& record = household.lastOpp;
    if (!record || !record->victimDays) return true;
    const auto days = record->victimDays->find(pet.text());
    if (days == record->victimDays->end()) return true;
    // Differences in 64 bits: a restored day near the ends of int must not overflow.
    const auto ago = [&](int day) { return static_cast<std::int64_t>(household.day) - day; };
    if (std::ranges::any_of(days->second, [&](int day) { return ago(day) < victimRestDays; })) return false;
    const auto thisWeek = std::ranges::count_if(days->second, [&](int day) { return ago(day) <= 6; });
    return thisWeek < mostVictimsPerWeek;
}

std::vector<core::Uuid> eligibleOppVictims(const Brain& brain, const std::vector<core::Uuid>& among) {
    std::vector<core::Uuid> eligible;
    for (const Pet& pet : brain.household.zida)
        if (contains(among, pet.id) && pet.status.is<petstatus::Out>() && !pet.isStray &&
            !brain.context.occupied.contains(pet.id) && mayBeOppVictim(brain, pet.id))
            eligible.push_back(pet.id);
    return eligible;
}

std::optional<core::Uuid> oppVictim(const Brain& brain, const std::vector<core::Uuid>& among, core::PCG32& rng) {
    return rng.pick(eligibleOppVictims(brain, among));
}

std::vector<core::Uuid> oppVictims(const Brain& brain, const std::vector<core::Uuid>& among, int count,
                                   core::PCG32& rng) {
    std::vector<core::Uuid> pool = eligibleOppVictims(brain, among);
    std::vector<core::Uuid> drawn;
    while (std::cmp_less(drawn.size(), count) && !pool.empty()) {
        const core::Uuid pet = pool[rng.next32() % pool.size()];
        drawn.push_back(pet);
        std::erase(pool, pet);
    }
    return drawn;
}

} // namespace kobble::brain::opps
