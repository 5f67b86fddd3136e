/*
 * Turns pets into role maps, feelings into numbers and lists of casts into candidates for the
 * surprise families. A family builds its casts with roles(), weighs them with affinity() and
 * boost(), and passes them to one of the two offer functions. Once a cast is chosen, nameCast()
 * turns its ids into names for the text.
 */
#include "episodes/engine/SurpriseCasting.hpp"

#include <algorithm>
#include <numeric>

namespace kobble::episodes::casting {

Roles roles(const brain::Pet& a) { return {{"a", a.id}}; }

Roles roles(const brain::Pet& a, const brain::Pet& b) { return {{"a", a.id}, {"b", b.id}}; }

Roles roles(const brain::Pet& a, const brain::Pet& b, const brain::Pet& c) {
    return {{"a", a.id}, {"b", b.id}, {"c", c.id}};
}

const brain::Relationship* relation(const brain::Brain& brain, const brain::Pet& x, const brain::Pet& y) {
    // One direction only: how x feels about y can differ from how y feels about x.
    return brain.household.relationship(x.id, y.id);
}

double affinity(const brain::Brain& brain, const brain::Pet& x, const brain::Pet& y, double missing) {
    const brain::Relationship* found = relation(brain, x, y);
    return found ? found->affinity : missing;
}

double boost(const brain::Pet& pet, Traits traits, double factor) {
    return std::ranges::any_of(traits, [&](std::string_view trait) { return pet.has(trait); }) ? factor : 1.0;
}

double meanWeight(const Casts& casts) {
    // Guards the division below; no casts means a mean of 0.
    if (casts.empty()) return 0;
    const double sum = std::accumulate(casts.begin(), casts.end(), 0.0,
                                       [](double total, const Cast& cast) { return total + cast.second; });
    return sum / static_cast<double>(casts.size());
}

void offer(std::vector<Candidate>& out, std::string type, Casts casts, const SurpriseDirector::Weight& weight) {
    if (casts.empty()) return;
    // Read before the push, because building the candidate moves type away. A weight of 0 is still
    // offered here, unlike in offerByMean.
    const double w = weight(type);
    out.push_back({.type = std::move(type), .weight = w, .options = std::move(casts)});
}

void offerByMean(std::vector<Candidate>& out, std::string type, Casts casts, const SurpriseDirector::Weight& weight,
                 double scale) {
    const double w = weight(type);
    // Written as a negation so that a NaN weight is turned away too.
    if (casts.empty() || !(w > 0)) return;
    // Taken before casts is moved. Casts of 1 and 3 average 2, so a catalog weight of 0.5 at scale
    // 1 gives 1.0.
    const double mean = meanWeight(casts);
    out.push_back({.type = std::move(type), .weight = scale * mean * w, .options = std::move(casts)});
}

void nameCast(SurpriseDirector::Params& params, const Roles& roles, const brain::Brain& brain) {
    for (const auto& [role, id] : roles) {
        if (const brain::Pet* pet = brain.household.pet(id))
            params[role] = pet->name;
        else
            params.erase(role);
    }
}

std::string petParam(const core::Uuid& pet) { return "pet:" + pet.text(); }

} // namespace kobble::episodes::casting
