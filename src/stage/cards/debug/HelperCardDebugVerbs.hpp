#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageCards;
class StageController;

// `kobble debug helper-card`: the helper card on show, by its helper and title, and where its
// first button lies on the desktop, for a harness to click.
void addHelperCardDebugVerbs(core::debug::DebugVerbs& verbs, const StageCards& cards, const StageController& stage);

} // namespace kobble::stage
