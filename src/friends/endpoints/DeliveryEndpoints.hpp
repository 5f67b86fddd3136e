#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "core/text/Base64.hpp"
#include "protocol/Routes.hpp"
#include "protocol/records/DeliveryRecords.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// A fresh sender pass from the service and when it stops being valid; the caller keeps both.
using DeliveryPass = protocol::records::PassReply;
using protocol::records::DeliveryReceipt;
using protocol::records::DeliveryReport;
using protocol::records::DeliverySettings;
using protocol::records::NearbyReport;

inline constexpr std::string_view deliveriesPath = protocol::route::postDelivery.pattern;
inline constexpr std::string_view deliveryPassPath = protocol::route::issuePass.pattern;
inline constexpr std::string_view mailboxPath = protocol::route::mailbox.pattern;
inline constexpr std::string_view deliveryReportPath = protocol::route::reportDelivery.pattern;
inline constexpr std::string_view deliverySettingsPath = protocol::route::deliverySettings.pattern;
inline constexpr std::string_view nearbyReportPath = protocol::route::reportNearby.pattern;

// The small replies are read only within these; a sync brings the deliveries themselves.
inline constexpr std::size_t maxMailboxReplyBytes = 4 * 1024;
inline constexpr std::size_t maxPassReplyBytes = 4 * 1024;
inline constexpr std::size_t maxReceiptReplyBytes = 4 * 1024;
// Each attempt at posting a delivery waits this long for its answer.
inline constexpr double deliveryAttemptTimeoutSeconds = 12;

// "/v1/deliveries/{id}/ack"; none for an id no path segment can carry.
std::optional<std::string> ackPath(std::string_view deliveryID);

// The bodies, their free texts cut to the first 200 characters where the service keeps no more.
DeliveryReport deliveryReportOf(std::string envelope, std::string reason, std::string_view note);
NearbyReport nearbyReportOf(const core::Bytes& publicKey, std::string_view reason, std::string context);

// The pass reply, read whole: nested no deeper than a reply may, `until` a date of the years the
// service writes, and the pass in the outer form of a sender pass (it is verified by receivers).
[[nodiscard]] std::expected<DeliveryPass, core::DecodeError> readDeliveryPass(std::string_view body);

// The label every envelope's signed message begins with; the household key signs nothing else as
// a delivery, and nothing past `maxSignedDeliveryBytes`.
inline constexpr std::string_view deliveryContext = "KOBBLE-DELIVERY-1\n";
inline constexpr std::size_t maxSignedDeliveryBytes = 512;
[[nodiscard]] bool isDeliveryMessage(const core::Bytes& message);

} // namespace kobble::friends
