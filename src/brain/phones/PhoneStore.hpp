#pragma once

#include "brain/household/MemoryKind.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the phone operations share inside this folder.
namespace kobble::brain::phones {

// The stored phone state, made empty when the household has none yet.
PhoneState& storedPhones(Brain& brain);
// One unit draw from a daily stream.
double draw(Brain& brain, std::string_view stream);
// How much `from` likes `to`; none without a relationship.
std::optional<double> affinity(const Brain& brain, const core::Uuid& from, const core::Uuid& to);
// A memory of the owner, reported in `events` when the household keeps it.
void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
              std::vector<core::Uuid> actors, std::string templateText, std::map<std::string, std::string> params,
              double salience, bool grudge = false);
void append(BrainEvents& events, BrainEvents more);

} // namespace kobble::brain::phones
