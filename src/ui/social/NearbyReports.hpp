#pragma once

#include "ui/kit/OutcomeFeedback.hpp"

#include <QVariantMap>

#include <functional>
#include <string>

namespace kobble::ui::social {

// Reporting someone met in look around or seen in LAN Mode: blocks them here, then sends the
// report with `reason`, and answers how that went. `party` is the person or the peer as their
// list shows them.
using PartyReport = std::function<void(const QVariantMap& party, const std::string& reason, OutcomeFeedback::Done done)>;

// The answers while look around and LAN Mode are not running on this computer: nobody was met or
// seen, so nobody is blocked and no report goes.
void lookAroundIsOff(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done);
void lanModeIsOff(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done);

} // namespace kobble::ui::social
