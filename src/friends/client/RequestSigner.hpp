#pragma once

#include "core/Ed25519.hpp"
#include "core/text/Url.hpp"
#include "core/time/Date.hpp"
#include "friends/client/FriendsError.hpp"
#include "friends/client/IdentityStore.hpp"

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::friends {

// The signature that proves a request comes from the holder of the household key: Ed25519 over
// six lines (method, host, signed path, timestamp, nonce, body hash), sent in four header fields.
struct RequestSigner {
    static constexpr std::string_view householdHeader = "X-Household";
    static constexpr std::string_view timestampHeader = "X-Timestamp";
    static constexpr std::string_view nonceHeader = "X-Nonce";
    static constexpr std::string_view signatureHeader = "X-Signature";

    // The signed bytes: the method in upper case, the host (as `signedHost` has it), the path, the
    // timestamp, the nonce and the lower-case hex SHA-256 of the body, joined by line feeds, none
    // after the last.
    static std::string message(std::string_view method, std::string_view host, std::string_view path,
                               std::string_view timestamp, std::string_view nonce, std::string_view body);
    // The standard base64 of the signature over that message.
    static std::string sign(const core::ed25519::PrivateKey& key, std::string_view method,
                            std::string_view host, std::string_view path, std::string_view timestamp,
                            std::string_view nonce, std::string_view body);
    // The URL's path, percent escapes decoded, then "?" and the query as written when it has one
    // (even an empty one).
    static std::string signedPath(const core::Url& url);
    // 16 bytes of the system's secure random source as 32 lower-case hex digits; empty only when
    // the source fails.
    static std::string makeNonce();
    // Whole seconds since 1970, truncated, in plain decimal.
    static std::string timestamp(core::Date now);
};

// The four signature fields of one request.
struct SignedHeaders {
    // Empty for a registration, which goes without "X-Household".
    std::string household;
    std::string timestamp;
    std::string nonce;
    std::string signature;

    bool operator==(const SignedHeaders&) const = default;

    // The fields as a request carries them, name and value; "X-Household" only when there is one.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> fields() const;
};

// Signs a request to `url` with the identity in `store`: `notRegistered` when the household id or
// the key is missing or the key bytes form no Ed25519 key. `body` is exactly what the request
// carries (empty for none).
[[nodiscard]] std::expected<SignedHeaders, FriendsError> signRequest(const IdentityStore& store,
                                                                     std::string_view method,
                                                                     const core::Url& url,
                                                                     std::string_view body, core::Date now);

// Signs a registration with the key in `store` alone: the same fields but the household id, which
// the service issues in its answer. `notRegistered` when the key is missing or forms no key.
[[nodiscard]] std::expected<SignedHeaders, FriendsError>
signRegistration(const IdentityStore& store, std::string_view method, const core::Url& url,
                 std::string_view body, core::Date now);

// A request's method as it is sent and signed: in upper case, "GET" when none is set.
std::string requestMethod(std::string_view method);

// The stored key bytes as a private key; none when they form none.
std::optional<core::ed25519::PrivateKey> privateKeyOf(const core::Bytes& bytes);

} // namespace kobble::friends
