/*
 * Small helpers over the household's pets, trips, cases and relationships, on which the trip and
 * vacation code builds. Lookups that hand out a pointer reach into the stored data, so a write
 * through it changes the household, while events are collected in a list the caller passes along.
 */
#include "brain/travel/TravelStore.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::travel {

// The pointer leads into the household's own list: use it at once and don't hold it across a
// change to that list. Null means no such pet.
Pet* storedPet(Brain& brain, const core::Uuid& pet) {
    auto& zida = brain.household.zida;
    const auto found = std::ranges::find(zida, pet, &Pet::id);
    return found == zida.end() ? nullptr : &*found;
}

double unitDraw(Brain& brain, std::string_view stream) {
    return brain.roll(stream, [](core::PCG32& generator) { return generator.unit(); });
}

double affinityOf(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* relationship = brain.household.relationship(from, to);
    return relationship ? relationship->affinity : 0;
}

std::optional<core::Uuid> fondestOf(const Brain& brain, const std::vector<Pet>& pets, const core::Uuid& towards) {
    const Pet* best = nullptr;
    double bestAffinity = 0;
    for (const Pet& pet : pets) {
        const double affinity = affinityOf(brain, pet.id, towards);
        // The null check lets the first pet lead even with a negative affinity: -2, -1, -1 picks
        // the second pet. Only an empty list gives no answer.
        if (best == nullptr || affinity > bestAffinity) {
            best = &pet;
            bestAffinity = affinity;
        }
    }
    return best ? std::optional(best->id) : std::nullopt;
}

void rememberAlone(Brain& brain, BrainEvents& events, const core::Uuid& owner, std::string templateText,
                   std::map<std::string, std::string> params, double salience) {
    if (auto memory = brain.remember(owner, MemoryKind::visit, {owner}, std::move(templateText), std::move(params),
                                     salience))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

bool inUnsettledCase(const Brain& brain, const core::Uuid& pet) {
    const auto& cases = brain.household.cases;
    return cases && std::ranges::any_of(*cases, [&](const PetCase& c) {
               return (c.status == CaseStatus::open || c.status == CaseStatus::hearing) && c.involves(pet);
           });
}

void removeTripsOf(Brain& brain, const core::Uuid& pet) {
    // An emptied list stays in place here; expireStaleTrips drops it later.
    if (auto& trips = brain.household.trips) std::erase_if(*trips, [&](const AwayTrip& t) { return t.pet == pet; });
}

void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace kobble::brain::travel
