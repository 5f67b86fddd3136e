#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/codec/Record.hpp"
#include "core/text/Base64.hpp"
#include "friends/records/WireDate.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::friends {

// A fresh sender pass from the service and when it stops being valid; the caller keeps both.
struct DeliveryPass {
    std::string pass;
    WireDate until;

    bool operator==(const DeliveryPass&) const = default;
    template <class Self = DeliveryPass>
    static constexpr auto fields() {
        return core::fields(core::field("pass", &Self::pass), core::field("until", &Self::until));
    }
};

// The service's answer to a posted delivery; its id is only informational.
struct DeliveryReceipt {
    std::optional<std::string> id;

    bool operator==(const DeliveryReceipt&) const = default;
    template <class Self = DeliveryReceipt>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id));
    }
};

// A delivery reported by its receiver: the envelope as stored, the reason and the user's note.
struct DeliveryReport {
    std::string envelope;
    std::string reason;
    std::string note;

    bool operator==(const DeliveryReport&) const = default;
    template <class Self = DeliveryReport>
    static constexpr auto fields() {
        return core::fields(core::field("envelope", &Self::envelope), core::field("reason", &Self::reason),
                            core::field("note", &Self::note));
    }
};

// A peer met on the local network, reported by its key (standard base64) and where it was met.
struct NearbyReport {
    std::string publicKey;
    std::string reason;
    std::string context;

    bool operator==(const NearbyReport&) const = default;
    template <class Self = NearbyReport>
    static constexpr auto fields() {
        return core::fields(core::field("publicKey", &Self::publicKey), core::field("reason", &Self::reason),
                            core::field("context", &Self::context));
    }
};

// Whether this household takes special deliveries at all.
struct DeliverySettings {
    bool accepts = true;

    bool operator==(const DeliverySettings&) const = default;
    template <class Self = DeliverySettings>
    static constexpr auto fields() {
        return core::fields(core::field("accepts", &Self::accepts));
    }
};

inline constexpr std::string_view deliveriesPath = "/v1/deliveries";
inline constexpr std::string_view deliveryPassPath = "/v1/deliveries/pass";
inline constexpr std::string_view mailboxPath = "/v1/deliveries/waiting";
inline constexpr std::string_view deliveryReportPath = "/v1/deliveries/report";
inline constexpr std::string_view deliverySettingsPath = "/v1/deliveries/settings";
inline constexpr std::string_view nearbyReportPath = "/v1/reports/nearby";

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

KOBBLE_CODEC(kobble::friends::DeliveryPass);
KOBBLE_CODEC(kobble::friends::DeliveryReceipt);
KOBBLE_CODEC(kobble::friends::DeliveryReport);
KOBBLE_CODEC(kobble::friends::NearbyReport);
KOBBLE_CODEC(kobble::friends::DeliverySettings);
