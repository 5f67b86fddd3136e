/*
 * Signs requests with the household key. signRequest takes the household id from the store, while
 * signRegistration passes an empty one; both end in signedBy, which loads the key, sets the time,
 * draws a nonce and signs the message built from them. The timestamp and nonce in the result are
 * the very strings that were signed, so changing either afterwards breaks the signature.
 * SignedHeaders::fields then turns the result into header pairs.
 */
#include "friends/client/RequestSigner.hpp"

#include "content/text/Localization.hpp"
#include "core/crypto/Random.hpp"
#include "protocol/signing/RequestSignature.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kobble::friends {

std::string requestMethod(std::string_view method) {
    if (method.empty()) return "GET";
    std::string upper(method);
    // Only ASCII letters change, so the locale has no say: "post" gives "POST".
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return upper;
}

std::string RequestSigner::message(std::string_view method, std::string_view host, std::string_view path,
                                   std::string_view timestamp, std::string_view nonce, std::string_view body) {
    // signedBy has already put the method in upper case; doing it again changes nothing, and
    // direct callers of message or sign get the same bytes in whatever case they pass it.
    return protocol::signedMessage(requestMethod(method), protocol::signedHost(host), path, timestamp, nonce, body);
}

std::string RequestSigner::sign(const core::ed25519::PrivateKey& key, std::string_view method,
                                std::string_view host, std::string_view path, std::string_view timestamp,
                                std::string_view nonce, std::string_view body) {
    const std::string signed_ = message(method, host, path, timestamp, nonce, body);
    return core::base64Encode(core::ed25519::sign(key, core::bytesOf(signed_)));
}

std::string RequestSigner::signedPath(const core::Url& url) {
    // A path the service could not decode is refused there before any signature is read.
    const auto decoded = protocol::decodedPath(url.path);
    // A path that does not decode is signed as written, so this has no failure to report. "/a%20b"
    // with the query "x=1" gives "/a b?x=1".
    return protocol::signedPath(decoded ? *decoded : url.path, url.query);
}

std::string RequestSigner::makeNonce() {
    return core::crypto::randomHex(16);
}

std::string RequestSigner::timestamp(core::Date now) {
    // Times before 1970 become 0. With 0.0 as the first argument std::max also turns a NaN into 0,
    // which the cast could not take. 1700000000.9 gives "1700000000".
    const auto seconds = static_cast<std::int64_t>(std::trunc(std::max(0.0, now.secondsSince1970)));
    // A 64-bit integer takes at most 20 characters, so to_chars has room and its error code need
    // not be read.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    return {digits, end};
}

std::optional<core::ed25519::PrivateKey> privateKeyOf(const core::Bytes& bytes) {
    core::ed25519::PrivateKey key{};
    // The length test must come before the copy, which does not check its destination: longer
    // input would run past the key, shorter input would leave zeros at its end.
    if (bytes.size() != key.size()) return std::nullopt;
    std::ranges::copy(bytes, key.begin());
    // Deriving the public half is the test that the bytes form a key; the derived key itself is
    // dropped.
    if (!core::ed25519::publicKeyOf(key)) return std::nullopt;
    return key;
}

namespace {

std::expected<SignedHeaders, FriendsError> signedBy(const IdentityStore& store, std::string household,
                                                    std::string_view method, const core::Url& url,
                                                    std::string_view body, core::Date now) {
    const auto bytes = store.loadKey();
    if (!bytes) return std::unexpected(FriendsError::notRegistered());
    const auto key = privateKeyOf(*bytes);
    if (!key) return std::unexpected(FriendsError::notRegistered());

    SignedHeaders headers{.household = std::move(household),
                          .timestamp = RequestSigner::timestamp(now),
                          .nonce = RequestSigner::makeNonce()};
    // A random source that fails leaves no nonce the service would take.
    if (headers.nonce.empty())
        return std::unexpected(FriendsError::network(content::L("The request could not be signed.")));
    // Signing comes last because it covers the timestamp and nonce set above. The household id is
    // not among the signed lines.
    headers.signature = RequestSigner::sign(*key, requestMethod(method), url.host, RequestSigner::signedPath(url),
                                            headers.timestamp, headers.nonce, body);
    return headers;
}

} // namespace

std::vector<std::pair<std::string, std::string>> SignedHeaders::fields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    // An empty household means a registration, so the header is left out rather than sent empty.
    if (!household.empty()) fields.emplace_back(RequestSigner::householdHeader, household);
    fields.emplace_back(RequestSigner::timestampHeader, timestamp);
    fields.emplace_back(RequestSigner::nonceHeader, nonce);
    fields.emplace_back(RequestSigner::signatureHeader, signature);
    return fields;
}

std::expected<SignedHeaders, FriendsError> signRequest(const IdentityStore& store, std::string_view method,
                                                       const core::Url& url, std::string_view body,
                                                       core::Date now) {
    // A missing id ends the call before the key is even loaded.
    auto household = store.loadHouseholdID();
    if (!household) return std::unexpected(FriendsError::notRegistered());
    return signedBy(store, std::move(*household), method, url, body, now);
}

std::expected<SignedHeaders, FriendsError> signRegistration(const IdentityStore& store,
                                                            std::string_view method, const core::Url& url,
                                                            std::string_view body, core::Date now) {
    // The store's household id is not looked up, so one that is already there plays no part.
    return signedBy(store, {}, method, url, body, now);
}

} // namespace kobble::friends
