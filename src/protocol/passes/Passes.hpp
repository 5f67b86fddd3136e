#pragma once

#include "core/Ed25519.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The passes the service signs and clients carry: "P.S", P the base64url (no padding) of the
// payload's one text and S the base64url Ed25519 signature over the pass's context followed by P.
namespace kobble::protocol {

inline constexpr std::string_view kSenderPassContext = "KOBBLE-PASS-1.";
inline constexpr std::string_view kLookPassContext = "KOBBLE-LOOKPASS-1.";
// A sender pass lasts a week; a look pass as long as the weekly look key it names.
inline constexpr std::int64_t kSenderPassSeconds = 7 * 24 * 3600;
inline constexpr std::int64_t kLookPassSeconds = 7 * 24 * 3600;
inline constexpr std::int64_t kPassVersion = 1;
inline constexpr std::size_t kPassSignatureCharacters = 86;
inline constexpr std::size_t kMaxSenderPassPayloadCharacters = 300;
inline constexpr std::size_t kMaxLookPassPayloadCharacters = 200;
inline constexpr std::string_view kBase64UrlCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// What a sender pass vouches for: that `household`, with the identity key `key` (standard base64),
// may send deliveries until `until` (seconds since 1970).
struct SenderPassPayload {
    std::string household;
    std::string key;
    std::int64_t until = 0;

    bool operator==(const SenderPassPayload&) const = default;
    // Compact JSON of household, key, until and "v" 1, in that order.
    [[nodiscard]] std::string text() const;
    // The payload `json` is the one text of; none for any other text.
    [[nodiscard]] static std::optional<SenderPassPayload> read(std::string_view json);
};

// What a look pass vouches for: the weekly look key `key` (standard base64) until `until`.
struct LookPassPayload {
    std::string key;
    std::int64_t until = 0;

    bool operator==(const LookPassPayload&) const = default;
    // Compact JSON of key, until and "v" 1, in that order.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] static std::optional<LookPassPayload> read(std::string_view json);
};

// The pass over `payload` under `context`.
[[nodiscard]] std::string signedPass(std::string_view context, std::string_view payload,
                                     const core::ed25519::PrivateKey& key);

// The token's outer form: two pieces around one full stop, of 1 to `maxPayloadCharacters` and of
// exactly 86 base64url characters. Decodes nothing and verifies nothing.
[[nodiscard]] bool isPassShaped(std::string_view token, std::size_t maxPayloadCharacters);

// The payload's bytes when the token is shaped, both pieces are base64url in their one spelling
// and `publicKey` (32 bytes) signed it under `context`; the signature is checked before anything
// reads the payload. None for anything else.
[[nodiscard]] std::optional<std::string> signedPassPayload(std::string_view context, std::string_view token,
                                                           std::span<const std::uint8_t> publicKey,
                                                           std::size_t maxPayloadCharacters);

// The two kinds of pass, written and read whole.
[[nodiscard]] std::string senderPass(const SenderPassPayload& payload, const core::ed25519::PrivateKey& key);
[[nodiscard]] std::string lookPass(const LookPassPayload& payload, const core::ed25519::PrivateKey& key);
[[nodiscard]] std::optional<SenderPassPayload> readSenderPass(std::string_view token,
                                                              std::span<const std::uint8_t> publicKey);
[[nodiscard]] std::optional<LookPassPayload> readLookPass(std::string_view token,
                                                          std::span<const std::uint8_t> publicKey);

} // namespace kobble::protocol
