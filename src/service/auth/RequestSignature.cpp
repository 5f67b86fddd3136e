#include "service/auth/RequestSignature.hpp"

#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "protocol/Limits.hpp"
#include "protocol/records/Problem.hpp"
#include "protocol/records/WireForms.hpp"
#include "protocol/signing/RequestSignature.hpp"
#include "service/routes/StoreProblem.hpp"

#include <charconv>

namespace kobble::service::auth {
namespace {

std::unexpected<http::Problem> unauthorized(std::string error,
                                            std::string_view code = protocol::refusal::signature) {
    return std::unexpected(http::Problem{401, std::move(error), std::string(code)});
}

std::optional<std::int64_t> secondsOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The signature's fields of a request, read and within their bounds.
struct SignedFields {
    std::string_view timestamp;
    std::int64_t seconds;
    std::string_view nonce;
    core::Bytes signature;
};

std::expected<SignedFields, http::Problem> signedFields(const http::HttpRequest& request,
                                                        std::int64_t nowSeconds) {
    const auto timestamp = request.header("x-timestamp");
    const auto nonce = request.header("x-nonce");
    const auto signature = request.header("x-signature");
    if (!timestamp || !nonce || !signature) return unauthorized("The request is not signed.");

    const auto seconds = secondsOf(*timestamp);
    if (!seconds) return unauthorized("The request's timestamp is not readable.");
    if (*seconds > nowSeconds + protocol::kClockSkewSeconds ||
        *seconds < nowSeconds - protocol::kClockSkewSeconds) {
        return unauthorized("The request's time is too far from the service's clock.",
                            protocol::refusal::clock);
    }
    if (!protocol::records::isLowerHex(*nonce, 32))
        return unauthorized("The request's nonce is not readable.");
    auto bytes = core::base64Decode(*signature);
    if (!bytes || bytes->size() != core::ed25519::Signature{}.size()) {
        return unauthorized("The request's signature is not readable.");
    }
    return SignedFields{*timestamp, *seconds, *nonce, std::move(*bytes)};
}

// Checks the signature under the key.
std::expected<void, http::Problem> verify(const http::HttpRequest& request, const SignedFields& fields,
                                          std::string_view publicKey) {
    const auto key = core::base64Decode(publicKey);
    // Signed for the host it came to: a request taken by another host proves nothing here.
    const std::string message =
        protocol::signedMessage(request.method, protocol::signedHost(request.header("host").value_or("")),
                                request.signedPath(), fields.timestamp, fields.nonce, request.body);
    if (!key || !core::ed25519::verify(*key, core::bytesOf(message), fields.signature)) {
        return unauthorized("The request's signature does not check.");
    }
    return {};
}

// Remembers the nonce of a request whose signature checked, under its owner.
std::expected<void, http::Problem> takeNonce(const SignedFields& fields, std::string_view nonceOwner,
                                             store::NonceRecords& store, std::int64_t nowSeconds) {
    // Once its timestamp is out of the window the request is refused by it: the nonce may go.
    auto fresh = store.useNonce(nonceOwner, fields.nonce, fields.seconds * 1000,
                                (fields.seconds + protocol::kClockSkewSeconds) * 1000, nowSeconds * 1000);
    if (!fresh) return std::unexpected(routes::storeProblem(fresh.error()));
    if (!*fresh) return unauthorized("The request was sent before.");
    return {};
}

} // namespace

std::expected<store::HouseholdRow, http::Problem> checkSignature(const http::HttpRequest& request,
                                                                 store::Store& store, std::int64_t nowSeconds,
                                                                 const Refusal& refusal) {
    const auto household = request.header("x-household");
    if (!household) return unauthorized("The request is not signed.");
    auto fields = signedFields(request, nowSeconds);
    if (!fields) return std::unexpected(fields.error());
    auto row = store.household(*household);
    if (!row) return std::unexpected(routes::storeProblem(row.error()));
    if (!*row) return unauthorized("This household is not known here.");
    if (auto checked = verify(request, *fields, (*row)->publicKey); !checked)
        return std::unexpected(checked.error());
    if (refusal) {
        if (auto refused = refusal(**row)) return std::unexpected(std::move(*refused));
    }
    if (auto taken = takeNonce(*fields, *household, store, nowSeconds); !taken)
        return std::unexpected(taken.error());
    return std::move(**row);
}

std::expected<void, http::Problem> checkKeySignature(const http::HttpRequest& request,
                                                     std::string_view publicKey, store::NonceRecords& store,
                                                     std::int64_t nowSeconds) {
    auto fields = signedFields(request, nowSeconds);
    if (!fields) return std::unexpected(fields.error());
    if (auto checked = verify(request, *fields, publicKey); !checked) return std::unexpected(checked.error());
    return takeNonce(*fields, publicKey, store, nowSeconds);
}

} // namespace kobble::service::auth
