#pragma once

#include "core/debug/DebugFolder.hpp"
#include "core/debug/DebugVerbs.hpp"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace kobble::stage {

class StageChases;
class StageClock;
class StageController;
class StageTroubleLive;
class SurpriseStage;

// `trouble` tells what the onlookers of the running scene do; `trouble-chase` forgets the gap
// between scenes and starts a chase between the first two pets in reach of each other;
// `trouble-frame NAME.png` draws every pet on the first pet's display.
void addTroubleDebugVerbs(core::debug::DebugVerbs& verbs, StageTroubleLive& trouble, StageChases& chases,
                          StageController& stage, const StageClock& clock);

// `giggles` tells where each pet of the running giggles scene is, in desktop pixels, what it does,
// a point of it no pet in front covers (where a press lands on it) and whether a press at the
// pointer would: "Miso laughing at 812 1040, free at 806 1012, under the pointer; Pip hiding at
// 1500 1040, free at 1494 1012". A test clicks a laughing pet there, not the one that stands over it.
void addGigglesDebugVerbs(core::debug::DebugVerbs& verbs, const SurpriseStage& surprises, const StageController& stage);

// The stage around every visible pet of the first visible pet's display, 12 to 30 pet sizes wide
// and 5 to 12 high, as `name` in the debug folder.
[[nodiscard]] std::expected<std::filesystem::path, std::string>
renderWideFrame(const StageController& stage, const core::debug::DebugFolder& folder, std::string_view name);

} // namespace kobble::stage
