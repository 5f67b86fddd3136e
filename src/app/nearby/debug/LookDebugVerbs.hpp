#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class LookAround;

// `kobble debug look ...` drives and reads Look around as its views do: `on NICK` answers once the
// run is going (or why it is not), `off`, `people` (a line per stranger seen: how they are named,
// a tab, their pet's kind), `items` (a line per wave or invitation, newest first: "wave" or
// "invite", a tab, who sent it, and for an invitation a tab and its code), and `wave NAME`,
// `invite NAME` (answer once sent), `block NAME`, `report NAME` for the one stranger named so;
// `wave-back` waves at whoever waved last, however alike two strangers are named.
// Names are compared in NFC.
void addLookDebugVerbs(core::debug::DebugVerbs& verbs, const Service<LookAround>& lookAround);

} // namespace kobble::app
