/*
 * Holds a household as comparable rows and works out what has to be written to get from one such
 * snapshot to the next. HouseholdSave builds a snapshot for each changed household, plans against
 * the last one and keeps the new one after success.
 */
#include "persistence/household/SavedHousehold.hpp"

#include "core/codec/EnumIds.hpp"

#include <algorithm>

namespace kobble::persistence {
namespace {

// Keys of `next` that are missing from `old` or differ there; keys of `old` missing from `next`.
template <class Map, class Changed, class Removed>
void diff(const Map& old, const Map& next, Changed& changed, Removed& removed) {
    // With old {1: a, 2: b} and next {2: c, 3: d}, changed becomes {2, 3} and removed becomes {1}.
    for (const auto& [key, value] : next) {
        const auto it = old.find(key);
        if (it == old.end() || !(it->second == value)) changed.insert(key);
    }
    for (const auto& [key, value] : old) {
        if (!next.contains(key)) removed.push_back(key);
    }
}

template <class Map, class Set>
void allKeys(const Map& map, Set& out) {
    for (const auto& entry : map) out.insert(entry.first);
}

} // namespace

SavedHousehold SavedHousehold::of(const brain::Household& household, Row row) {
    SavedHousehold saved;
    saved.row = std::move(row);
    for (std::size_t i = 0; i < household.zida.size(); ++i) {
        const brain::Pet& pet = household.zida[i];
        // The index is part of the row, so a move counts as a change: when the first of three pets
        // leaves, the other two go from 1 and 2 to 0 and 1 and are both rewritten.
        saved.zida.insert_or_assign(pet.id, PetRow{pet, static_cast<std::int64_t>(i)});
    }
    for (const brain::Relationship& r : household.relationships) {
        saved.relationships.insert_or_assign(Pair{r.from, r.to}, r);
    }
    for (const brain::Memory& m : household.memories) saved.memories.insert_or_assign(m.id, m);
    saved.coats = household.collection;
    return saved;
}

std::expected<SavedHousehold::Row, core::EncodeError> SavedHousehold::rowOf(const brain::Household& household,
                                                                            brain::Rep rep) {
    // The lists are cleared on a copy because they have their own tables. A change to one pet then
    // leaves the state text, and with it the household row, as it was.
    brain::Household bare = household;
    bare.zida.clear();
    bare.relationships.clear();
    bare.memories.clear();
    auto state = brain::encodeHousehold(bare);
    if (!state) return std::unexpected(std::move(state.error()));
    return Row{household.id,
               household.day,
               std::string(core::enumId(household.chaos)),
               std::string(core::enumId(rep)),
               household.brb,
               *std::move(state)};
}

SavedHousehold::Plan SavedHousehold::Plan::make(const SavedHousehold* old, const SavedHousehold& next) {
    Plan plan;
    // Without old rows, or with those of another household, there is nothing to compare with, so
    // everything is listed and the old contents are to be deleted.
    if (old == nullptr || old->row.id != next.row.id) {
        plan.full = true;
        plan.household = true;
        allKeys(next.zida, plan.changedZida);
        allKeys(next.relationships, plan.changedRelationships);
        allKeys(next.memories, plan.changedMemories);
        plan.newCoats.assign(next.coats.begin(), next.coats.end());
        return plan;
    }
    plan.household = !(old->row == next.row);
    diff(old->zida, next.zida, plan.changedZida, plan.removedZida);
    diff(old->relationships, next.relationships, plan.changedRelationships, plan.removedRelationships);
    diff(old->memories, next.memories, plan.changedMemories, plan.removedMemories);
    // Both collections must be sorted alike for this. It finds additions only: from {a, b} to {b,
    // c} gives c, and the missing a is not deleted.
    std::ranges::set_difference(next.coats, old->coats, std::back_inserter(plan.newCoats));
    return plan;
}

// A full plan is never empty, even for a household without pets, since the tables still have to be
// cleared. A new kind of change must be added here, or save would skip writing it.
bool SavedHousehold::Plan::isEmpty() const {
    return !full && !household && changedZida.empty() && removedZida.empty() && changedRelationships.empty() &&
           removedRelationships.empty() && changedMemories.empty() && removedMemories.empty() && newCoats.empty();
}

} // namespace kobble::persistence
