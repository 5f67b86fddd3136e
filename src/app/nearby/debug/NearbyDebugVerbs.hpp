#pragma once

#include "app/services/Service.hpp"
#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class Friends;
class LanMode;

// `kobble debug nearby ...` drives and reads LAN Mode as its views do: `on` answers once it runs
// (or why it cannot), `off`, `status` (on or off, then the status line), `peers` (a line per
// computer seen: "friend" or "other", a tab, the name), `room` (the code of the room joined),
// `open` (a new room; answers its code), `join CODE`, `leave`, `block NAME` (a computer seen),
// `note FRIEND TEXT` (answers once sent), `notes` (a line per courier note, newest first: read or
// unread, the sender, the text), `courier` (the note the courier out brings), `click` (the courier
// clicked) and `thread FRIEND` (a line per note kept: mine or theirs, its state, the text). Names
// are compared in NFC.
void addNearbyDebugVerbs(core::debug::DebugVerbs& verbs, const Service<LanMode>& lanMode,
                         const Service<Friends>& friends);

} // namespace kobble::app
