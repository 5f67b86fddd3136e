#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <set>

// Feuds between present pets: which pairs fought lately, and the nightly chance that a pair in
// tension or beef calls it even.
namespace kobble::brain::feuds {

// Sets of pet ids that fought, for the nightly cooling off and the surprise director.
using FightPairs = std::set<std::set<core::Uuid>>;

// The pairs in fight-like memories of the days `onDay` accepts; a peacemaker is not one of them.
FightPairs fightPairs(const Household& household, const std::function<bool(int)>& onDay);
// The pairs that fought today or yesterday.
FightPairs recentFightPairs(const Household& household);
// Each feuding pair that did not fight yesterday draws whether it calls it even: a hostile side goes
// back to zero, topics and grudges between them are dropped and both remember making up.
BrainEvents coolOff(Brain& brain);

} // namespace kobble::brain::feuds
