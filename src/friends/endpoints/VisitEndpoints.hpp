#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/CrossLabel.hpp"
#include "friends/records/Visit.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/WireRecords.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::friends {

using protocol::records::VisitEnd;
using protocol::records::VisitRequest;

inline constexpr std::string_view visitsPath = protocol::route::sendVisit.pattern;

// "/v1/visits?direction=incoming" or "...=outgoing".
std::string visitListPath(bool incoming);
// The path of `action`, one of the visit routes, for the visit `visitID`; none for an id no path
// segment can carry.
std::optional<std::string> visitPath(const protocol::Route& action, std::string_view visitID);

// The live socket's address for the service at `base`: "v1/live" added to the base's own path,
// "ws" for plain http to this computer's loopback and "wss" for everything else, so a signed
// upgrade never travels in clear to another computer. None when `base` has no host.
std::optional<std::string> liveAddress(std::string_view base);

} // namespace kobble::friends
