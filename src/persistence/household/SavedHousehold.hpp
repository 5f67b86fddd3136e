#pragma once

#include "brain/household/Household.hpp"
#include "brain/household/Memory.hpp"
#include "brain/household/Relationship.hpp"
#include "brain/life/justice/Rep.hpp"
#include "brain/pets/Pet.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kobble::persistence {

// The household in the shape of its rows, exactly as a save wrote them. The database remembers
// the last one so the next save writes only what changed.
struct SavedHousehold {
    struct Row {
        core::Uuid id;
        std::int64_t day = 0;
        std::string chaos;
        std::string rep;
        std::optional<core::Date> brb;
        // The household's JSON without its pets, relationships and memories.
        std::string state;
        bool operator==(const Row&) const = default;
    };

    struct PetRow {
        brain::Pet pet;
        std::int64_t position = 0; // index in the household's list: a moved pet is a changed pet
        bool operator==(const PetRow&) const = default;
    };

    struct Pair {
        core::Uuid from;
        core::Uuid to;
        auto operator<=>(const Pair&) const = default;
    };

    // What one save writes.
    struct Plan {
        bool full = false;      // rewrite the household from scratch
        bool household = false; // write the household row
        std::set<core::Uuid> changedZida;
        std::vector<core::Uuid> removedZida;
        std::set<Pair> changedRelationships;
        std::vector<Pair> removedRelationships;
        std::set<core::Uuid> changedMemories;
        std::vector<core::Uuid> removedMemories;
        std::vector<std::string> newCoats; // sorted

        // From the last saved form (none: nothing saved yet) to the new one.
        static Plan make(const SavedHousehold* old, const SavedHousehold& next);

        bool isEmpty() const;
        bool operator==(const Plan&) const = default;
    };

    Row row;
    std::unordered_map<core::Uuid, PetRow> zida;
    std::map<Pair, brain::Relationship> relationships;
    std::unordered_map<core::Uuid, brain::Memory> memories;
    std::set<std::string> coats;

    // The saved form of a household; of entries sharing a key, the later one in the list wins.
    static SavedHousehold of(const brain::Household& household, Row row);

    // The row of a household saved with the given reputation; fails when the state does not encode.
    [[nodiscard]] static std::expected<Row, core::EncodeError> rowOf(const brain::Household& household, brain::Rep rep);
};

} // namespace kobble::persistence
