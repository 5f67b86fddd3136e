/*
 * Works out how a guest parts from the household and which relationship labels it takes home, both
 * from the state gathered during its stay.
 */
#include "brain/life/visits/GuestStay.hpp"

#include <algorithm>
#include <ranges>

namespace kobble::brain {

Farewell GuestStay::farewell(core::Date now) const {
    // The first match wins, so wanting home overrides even high warmth.
    if (wantsHome) return Farewell::stormedOff;
    if (warmth >= warmFarewell) return Farewell::warm;
    if (warmth <= -warmFarewell) return Farewell::curt;
    if (contacts() == 0 && now.since(arrived) >= quietAfter) return Farewell::quiet;
    // Warmth is between -18 and 18 here; a guest sent home at 5 is curt, at 6 plain.
    if (sentHome && warmth < sentHomeWarmth) return Farewell::curt;
    return Farewell::plain;
}

std::vector<GuestLabel> GuestStay::labels() const {
    struct Scored {
        GuestLabel label;
        double score = 0;
    };
    std::vector<Scored> scored;
    for (const GuestBond& bond : bonds) {
        // The extra 60 lets a crush at affinity 10 score 70 and outrank besties at 65.
        if (bond.crush) scored.push_back({{bond.hostPet, "crush"}, bond.affinity + 60});
        else if (bond.affinity >= 25) scored.push_back({{bond.hostPet, "besties"}, bond.affinity});
        else if (bond.affinity <= -25) scored.push_back({{bond.hostPet, "beef"}, -bond.affinity});
    }
    const bool hasBeef = std::ranges::any_of(scored, [](const Scored& s) { return s.label.label == "beef"; });
    if (wantsHome && !hasBeef && !bonds.empty()) {
        // min_element keeps the earlier of two equal bonds.
        const GuestBond& worst = *std::ranges::min_element(bonds, {}, &GuestBond::affinity);
        // Drops the label this host already earned, so it doesn't appear twice.
        std::erase_if(scored, [&](const Scored& s) { return s.label.hostPet == worst.hostPet; });
        scored.push_back({{worst.hostPet, "beef"}, 100});
    }
    // Stable, so equal scores keep their order.
    std::ranges::stable_sort(scored, std::ranges::greater{}, &Scored::score);
    std::vector<GuestLabel> labels;
    for (const Scored& s : scored | std::views::take(labelsKept)) labels.push_back(s.label);
    return labels;
}

} // namespace kobble::brain
