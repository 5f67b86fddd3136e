#pragma once

#include "brain/household/ComfortDrama.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The comfort pet: the one pet the user picked to keep them company, which keeps its trust, calms
// simmering pets by visiting them and keeps out of as much drama as the household asks.
namespace kobble::brain::comfortpet {

// The comfort pet's trust never drops below this.
inline constexpr double trustFloor = 5;

// The comfort pet, when it is still in the household.
const Pet* find(const Household& household);
bool is(const Household& household, const core::Uuid& pet);
// The comfort pet takes no part in cases unless the household asked for the heavy drama.
bool keptOutOfCases(const Household& household, const core::Uuid& pet);
ComfortDrama drama(const Household& household);
// The line key `key` in the pet's comfort style ("comfort.pat.warm").
std::string key(std::string_view key, const Pet& pet);
// The surprise types, and the beat prefixes, the household's drama level keeps the comfort pet out of.
std::set<std::string> avoids(ComfortDrama drama);
std::vector<std::string> avoidsBeats(ComfortDrama drama);
// Hands the role over (or takes it away): the new pet's trust rises to the floor and its cold
// shoulder ends; a pet in the box cannot take it.
BrainEvents set(Brain& brain, const std::optional<core::Uuid>& pet);
// The comfort pet out sits with a simmering pet, at most once an hour each, halving its simmer's rest.
BrainEvents visit(Brain& brain, const core::Uuid& pet);

} // namespace kobble::brain::comfortpet
