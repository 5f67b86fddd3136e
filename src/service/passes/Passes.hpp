#pragma once

#include "core/Ed25519.hpp"
#include "service/records/DeliveryRecords.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The passes the service signs: "P.S", P the base64url (no padding) of the canonical payload and
// S the base64url Ed25519 signature over the context followed by P.
namespace kobble::service::passes {

inline constexpr std::string_view kSenderPassContext = "KOBBLE-PASS-1.";
inline constexpr std::string_view kLookPassContext = "KOBBLE-LOOKPASS-1.";

// A sender pass lasts a week; the client renews it when less than a day is left.
inline constexpr std::int64_t kSenderPassSeconds = 7 * 24 * 3600;
// A look pass lasts as long as the weekly look key it names.
inline constexpr std::int64_t kLookPassSeconds = 7 * 24 * 3600;

std::string senderPass(const records::SenderPassPayload& payload, const core::ed25519::PrivateKey& key);
std::string lookPass(const records::LookPassPayload& payload, const core::ed25519::PrivateKey& key);

// What a sender pass says, when this key signed it and its payload is in its one canonical form.
[[nodiscard]] std::optional<records::SenderPassPayload> readSenderPass(std::string_view token,
                                                                       const core::ed25519::PublicKey& key);
[[nodiscard]] std::optional<records::LookPassPayload> readLookPass(std::string_view token,
                                                                   const core::ed25519::PublicKey& key);

} // namespace kobble::service::passes
