#pragma once

#include "protocol/records/WireRecords.hpp"

#include <cstdint>
#include <optional>
#include <string>

// What the store keeps, in plain values: no store's own types leave it.
namespace kobble::service::store {

// Times are milliseconds since 1970, as the client's wire records carry them.
using Millis = std::int64_t;

struct HouseholdRow {
    std::string id;
    // Standard base64 of the 32-byte Ed25519 key.
    std::string publicKey;
    std::string displayName;
    // The client's summary as it sent it, compact JSON.
    std::string summary;
    bool acceptsDeliveries = true;
    // Grows with every change the household can see: its sync tag and pulse.
    std::int64_t version = 0;
    // Registered for its helpers' public data alone: no name, no summary, nothing of Friends, until
    // it joins with the same key.
    bool helpersOnly = false;

    bool operator==(const HouseholdRow&) const = default;
};

// Kept by the ids the friendship travels with.
using protocol::records::FriendStatus;

// One friendship as one of its two households sees it.
struct FriendshipRow {
    std::string friendId;
    FriendStatus status = FriendStatus::pending;
    // While pending: this household has to confirm.
    bool needsMyConfirmation = false;

    bool operator==(const FriendshipRow&) const = default;
};

struct InviteRow {
    std::string code;
    std::string household;
    Millis expiresAt = 0;

    bool operator==(const InviteRow&) const = default;
};

// A visit of a pet from one household to another. The pet and the labels are the clients' JSON.
struct VisitRow {
    std::string id;
    std::string from;
    std::string fromName;
    std::string to;
    std::string toName;
    std::string pet;
    Millis start = 0;
    Millis end = 0;
    bool extended = false;
    std::int64_t treats = 0;
    bool ended = false;
    std::string labels = "[]";

    bool operator==(const VisitRow&) const = default;
};

// What a change to a visit came to.
enum class VisitChange { done, unknown, refused };

// A sealed delivery as the mailbox keeps it; the envelope is the sender's text, never opened.
struct DeliveryRow {
    std::string id;
    std::string from;
    std::string to;
    // The sender's nonce: a delivery posted again is the same delivery.
    std::string nonce;
    std::string envelope;
    Millis expires = 0;

    bool operator==(const DeliveryRow&) const = default;
};

// A sender's recent sends, for the limits.
struct SendCounts {
    int lastMinute = 0;
    int toFriendToday = 0;
    int allToday = 0;
};

// One published prekey: its JSON object as the owner sent it, handed out once.
struct PrekeyRow {
    std::string household;
    std::string id;
    std::string body;
    Millis until = 0;

    bool operator==(const PrekeyRow&) const = default;
};

} // namespace kobble::service::store
