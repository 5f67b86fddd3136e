#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class MenuCards;
class StageController;

// `kobble debug menu-card`: the open menu card, whether it has come in, and where it and its rows
// are, in desktop pixels: a test clicks a row once the card stands still where it says.
void addMenuCardDebugVerbs(core::debug::DebugVerbs& verbs, const MenuCards& menus, const StageController& stage);

} // namespace kobble::stage
