#pragma once

#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "core/time/Date.hpp"
#include "nearby/look/NearbyLookCredential.hpp"
#include "protocol/passes/Passes.hpp"

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Look passes, the maker's word for a household's weekly look key, and the credentials that tie a
// run's session key to a pass. A pass is P "." S: P the payload in base64url (1 to 200
// characters), S the service's Ed25519 signature over passContext followed by P as written
// (86 characters). Everything here is pure; the caller passes the time in.
namespace kobble::nearby::NearbyLookPass {

inline constexpr std::string_view passContext = protocol::kLookPassContext;
inline constexpr std::string_view certContext = "KOBBLE-LOOKKEY-1\n";
// The furthest ahead a credential's expiry may lie when it is checked.
inline constexpr std::int64_t certReach = 900;
// A credential lasts one run and a minute more from its start.
inline constexpr std::int64_t credentialLife = 660;

// What a pass says.
struct Payload {
    // The weekly look public key in standard base64 with padding, 44 characters.
    std::string key;
    // Expiry, whole seconds since 1970.
    std::int64_t until = 0;

    // The only payload form accepted: {"key":"…","until":N,"v":1}, no spaces.
    std::string text() const;
    // The key's bytes; none when it is not standard base64.
    [[nodiscard]] std::optional<core::Bytes> weekly() const;

    bool operator==(const Payload&) const = default;
};

enum class Failure { malformed, expired, wrongKey, tooLong };

// A pass: 1 to 200 base64url characters, one ".", then 86 more.
bool isShaped(std::string_view text);
// A credential signature: exactly 86 base64url characters.
bool isCertSignature(std::string_view text);

// The payload of a genuine, well-formed pass under the service's pass key; an expired one reads
// like any other. None for anything else.
[[nodiscard]] std::optional<Payload> read(std::string_view pass, std::span<const std::uint8_t> passKey);
// The run's credential from `start`: expiry start + 660 s, signed by the weekly key. The pass is
// not examined. None for a start that is not a representable time.
[[nodiscard]] std::optional<NearbyLookCredential> credential(std::string_view pass,
                                                             const core::ed25519::PrivateKey& weekly,
                                                             const core::ed25519::PublicKey& session,
                                                             core::Date start);
// certContext, the 32 session key bytes, a line feed, `until` in decimal.
core::Bytes certMessage(std::span<const std::uint8_t> session, std::int64_t until);
// The weekly key (32 bytes) a peer's credential vouches for, given the session key its handshake
// proved: malformed for a pass that does not read or a badly formed signature, expired when the
// pass or the credential has run out at `now`, tooLong when the credential's expiry lies more
// than 900 s ahead, wrongKey when the weekly key did not certify this session key.
[[nodiscard]] std::expected<core::Bytes, Failure> verify(const NearbyLookCredential& credential,
                                                         std::span<const std::uint8_t> session,
                                                         std::span<const std::uint8_t> passKey,
                                                         core::Date now);

// base64url without padding.
std::string encodeURL(std::span<const std::uint8_t> bytes);
// Canonical base64url only: no padding, no standard-alphabet characters, no stray trailing bits.
[[nodiscard]] std::optional<core::Bytes> base64URL(std::string_view text);

} // namespace kobble::nearby::NearbyLookPass
