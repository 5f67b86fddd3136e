#pragma once

#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "protocol/passes/Passes.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::deliveries {

// The service's short-lived word that one household, with one identity key, may send deliveries
// until a given time. It travels as a token "P.S": P the base64url (no padding) of the payload
// `text()` writes, S the base64url of the service's Ed25519 signature over `context` followed by
// P itself. Senders copy the token unchanged; receivers read it with the service's pass key.
struct SenderPass {
    static constexpr std::string_view context = protocol::kSenderPassContext;
    static constexpr std::string_view base64URLCharacters = protocol::kBase64UrlCharacters;
    static constexpr std::size_t maxPayloadCharacters = protocol::kMaxSenderPassPayloadCharacters;
    static constexpr std::size_t signatureCharacters = protocol::kPassSignatureCharacters;

    std::string household;
    std::string key;        // the household's Ed25519 public key, standard base64 of 32 bytes
    std::int64_t until = 0; // seconds since 1970; good only strictly before it

    bool operator==(const SenderPass&) const = default;

    // The payload: compact JSON of household, key, until and "v" 1, in that order.
    std::string text() const;

    // The pass `token` carries, when the pass key `publicKey` (32 raw bytes) signed it and its
    // payload is in its one form; none for anything else.
    [[nodiscard]] static std::optional<SenderPass> read(std::string_view token,
                                                        std::span<const std::uint8_t> publicKey);

    // True when the pass speaks for `household` with exactly the standard base64 of `publicKey`
    // and `until` lies after `at`.
    [[nodiscard]] bool vouches(std::string_view household, std::span<const std::uint8_t> publicKey,
                               core::Date at) const;

    // The token's outer form: two pieces around one full stop, of 1 to 300 and of exactly 86
    // characters of `base64URLCharacters`. Decodes nothing and verifies nothing.
    [[nodiscard]] static bool isShaped(std::string_view token);
    // Base64url without padding in its one canonical spelling; none for any other text.
    [[nodiscard]] static std::optional<core::Bytes> base64URL(std::string_view text);
};

} // namespace kobble::deliveries
