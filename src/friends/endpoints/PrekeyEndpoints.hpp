#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "deliveries/envelope/DeliveryPrekey.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::friends {

// The prekeys travel in the client's strict reading of one.
using PrekeyPublication = protocol::records::PrekeyPublicationOf<deliveries::DeliveryPrekey>;
using ClaimedPrekey = protocol::records::ClaimedPrekeyOf<deliveries::DeliveryPrekey>;
using protocol::records::PrekeyClaim;
using protocol::records::PrekeysAvailable;

inline constexpr std::string_view prekeysPath = protocol::route::publishPrekeys.pattern;
inline constexpr std::string_view prekeyClaimPath = protocol::route::claimPrekey.pattern;
// Both replies are one small object: anything larger is refused unread.
inline constexpr std::size_t prekeyReplyBytes = 4096;
inline constexpr double prekeyTimeoutSeconds = 20;

} // namespace kobble::friends

KOBBLE_CODEC(kobble::friends::PrekeyPublication);
KOBBLE_CODEC(kobble::friends::ClaimedPrekey);
