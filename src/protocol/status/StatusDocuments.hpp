#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The status body the service signs and every household reads at start: one JSON object carrying
// each signed document as its compact text in one member and the signature of its label followed
// by that text in another.
namespace kobble::protocol {

struct StatusKind {
    std::string_view payloadMember;
    std::string_view signatureMember;
    std::string_view label; // ends in a line feed
};

inline constexpr StatusKind kVersionPolicy{"policy", "signature", "KOBBLE-VERSION-1\n"};
inline constexpr StatusKind kServiceSwitches{"switches", "switchesSignature", "KOBBLE-SWITCHES-1\n"};
inline constexpr StatusKind kLookRevocations{"lookRevoked", "lookRevokedSignature", "KOBBLE-LOOKREVOKE-1\n"};

// The longest document text a status body carries.
inline constexpr std::size_t kMaxStatusPayloadBytes = 64 * 1024;

// What the status key signs of a document: its label, then its text.
inline std::string statusSignedMessage(const StatusKind& kind, std::string_view payload) {
    return std::string(kind.label).append(payload);
}

} // namespace kobble::protocol
