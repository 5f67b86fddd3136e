#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/text/Base64.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kobble::friends {

// The pass as issued, unchecked here (its reader verifies it), and the expiry the service states.
using LookPass = protocol::records::PassReply;
using protocol::records::LookPassRequest;
// A stranger met while looking around, reported with the credential they showed, as they showed it.
using LookReport = protocol::records::NearbyReport;

inline constexpr std::string_view lookPassPath = protocol::route::lookPass.pattern;
inline constexpr std::string_view lookReportContext = "look";

LookPassRequest lookPassRequestOf(std::span<const std::uint8_t> key);
// The reason cut to its first 200 characters; the rest goes as given.
LookReport lookReportOf(std::span<const std::uint8_t> session, std::string_view reason, std::string pass,
                        std::int64_t until, std::string cert);

} // namespace kobble::friends
