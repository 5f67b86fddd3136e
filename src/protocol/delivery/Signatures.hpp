#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kobble::protocol {

// The messages a household signs with its identity key for deliveries, for the signer and every
// checker alike.

inline constexpr std::string_view kPrekeyContext = "KOBBLE-DELIVERY-PREKEY-1";
inline constexpr std::string_view kEnvelopeContext = "KOBBLE-DELIVERY-1";

// What a household signs of a prekey it publishes: the context, household, id, key and until,
// joined by line feeds.
[[nodiscard]] std::string prekeySignedMessage(std::string_view household, std::string_view id,
                                              std::string_view key, std::int64_t until);

// What the sender of a delivery signs of its inner envelope: the context, from, to, nonce, sent
// and the lower-case hex SHA-256 of the script's bytes, joined by line feeds.
[[nodiscard]] std::string envelopeSignedMessage(std::string_view from, std::string_view to,
                                                std::string_view nonce, std::int64_t sent,
                                                std::span<const std::uint8_t> script);

} // namespace kobble::protocol
