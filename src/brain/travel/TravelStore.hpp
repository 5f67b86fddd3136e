#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/household/MemoryKind.hpp"
#include "core/Uuid.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the trip and guest operations share inside this folder.
namespace kobble::brain {
struct Pet;
}

namespace kobble::brain::travel {

// Pet days from `day` to `today`, wide enough for any stored day.
constexpr std::int64_t daysSince(int today, int day) { return std::int64_t{today} - day; }
Pet* storedPet(Brain& brain, const core::Uuid& pet);
// One unit draw, in [0, 1), from a daily stream.
double unitDraw(Brain& brain, std::string_view stream);
// How much `from` likes `to`; 0 without a relationship.
double affinityOf(const Brain& brain, const core::Uuid& from, const core::Uuid& to);
// Of the pets, the one that likes `towards` most; the earlier of two as fond.
std::optional<core::Uuid> fondestOf(const Brain& brain, const std::vector<Pet>& pets, const core::Uuid& towards);
// A memory of the pet alone, reported in `events` when the household keeps it.
void rememberAlone(Brain& brain, BrainEvents& events, const core::Uuid& owner, std::string templateText,
                   std::map<std::string, std::string> params, double salience);
// An open case or one in its hearing still needs the pet.
bool inUnsettledCase(const Brain& brain, const core::Uuid& pet);
void removeTripsOf(Brain& brain, const core::Uuid& pet);
void append(BrainEvents& events, BrainEvents more);

} // namespace kobble::brain::travel
