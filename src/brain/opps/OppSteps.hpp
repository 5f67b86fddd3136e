#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <string>
#include <vector>

// What the opps operations share inside this folder.
namespace kobble::brain::opps {

// A lean this far toward one side backs it with all the pet has.
inline constexpr double fullLean = 60;

bool contains(const std::vector<core::Uuid>& ids, const core::Uuid& id);
void append(BrainEvents& events, BrainEvents more);
// An opp memory and its event; false when its owner or an actor is no longer in the household.
bool rememberOpp(Brain& brain, BrainEvents& events, const core::Uuid& owner, std::vector<core::Uuid> actors,
                 std::string text, std::map<std::string, std::string> params, double salience);

} // namespace kobble::brain::opps
