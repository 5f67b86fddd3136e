#pragma once

#include "ui/kit/ActionOutcome.hpp"

#include <string>

namespace kobble::app {
class Helpers;
}

// The helper set-up card's two writes, made through the helper centre, which stores the
// preferences and hands them to the sources. Each answers with the outcome the card's banner
// shows. Main thread only.
namespace kobble::ui::helperSetup {

// Picks the catalogue group `groupId` ("work"), switching on its helpers that are on by default;
// picking a picked group un-picks it. Settings made helper by helper stay as they are. An id the
// catalogue does not know is picked all the same and named as it is.
ActionOutcome pickGroup(app::Helpers& centre, const std::string& groupId);

// Drops every helper's own setting, keeping the picked groups and the other preferences, and says
// how many helpers differed from their defaults.
ActionOutcome resetChanges(app::Helpers& centre);

} // namespace kobble::ui::helperSetup
