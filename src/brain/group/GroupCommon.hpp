#pragma once

#include "brain/household/MemoryKind.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <string>
#include <vector>

// What the group-life sources share.
namespace kobble::brain::group::detail {

void append(BrainEvents& events, BrainEvents more);
bool isPet(const Brain& brain, const core::Uuid& pet);
// A memory announced by a `memoryAdded` event in `events`.
void rememberAnnounced(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
                       std::vector<core::Uuid> actors, std::string templateText,
                       std::map<std::string, std::string> params, double salience, bool grudge = false);

} // namespace kobble::brain::group::detail
