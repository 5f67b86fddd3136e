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
// "/v1/visits/{id}/{action}"; none for an id no path segment can carry.
std::optional<std::string> visitPath(std::string_view visitID, std::string_view action);

// The live socket's address for the service at `base`: "v1/live" added to the base's own path,
// "ws" for plain http to this computer's loopback and "wss" for everything else, so a signed
// upgrade never travels in clear to another computer. None when `base` has no host.
std::optional<std::string> liveAddress(std::string_view base);

} // namespace kobble::friends
