#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class Helpers;
class SignalSources;

// `kobble debug helper-centre`: how many passes the helper centre has run since the start and what
// it last read of the calendar and the battery ("passes 12 over 1 calendar events, on battery at
// 12%"), then a line per alert it holds: "showing batt", "queued class", "put off batt", and
// "let in KEY" for each key it let in over the last day; so a test knows the centre has looked at
// what it set up before it says that no card came.
void addHelperCentreDebugVerbs(core::debug::DebugVerbs& verbs, const Service<Helpers>& helpers,
                               const Service<SignalSources>& hub);

} // namespace kobble::app
