#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <vector>

// What the opps operations share inside this folder.
namespace kobble::brain::opps {

// A lean this far toward one side backs it with all the pet has.
inline constexpr double fullLean = 60;

bool contains(const std::vector<core::Uuid>& ids, const core::Uuid& id);
void append(BrainEvents& events, BrainEvents more);

} // namespace kobble::brain::opps
