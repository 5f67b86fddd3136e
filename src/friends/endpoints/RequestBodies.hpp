#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "friends/records/HouseholdSummary.hpp"
#include "protocol/records/WireRecords.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace kobble::friends {

using protocol::records::FriendReport;
using protocol::records::Registered;
using protocol::records::Registration;

// The most user-perceived characters of a report's reason that are sent.
inline constexpr std::int64_t maxReportCharacters = 200;

// The report of `reason`, cut to its first `maxReportCharacters` characters.
FriendReport reportOf(std::string_view reason);

// The household id the service issued, once it has the form of one: it is stored and then sent
// with every signed request.
[[nodiscard]] std::expected<std::string, core::DecodeError> issuedHouseholdID(Registered registered);

} // namespace kobble::friends
