#include "service/auth/RequestSignature.hpp"

#include "core/Ed25519.hpp"
#include "core/crypto/Digest.hpp"
#include "core/text/Base64.hpp"
#include "service/records/WireForms.hpp"
#include "service/routes/StoreProblem.hpp"

#include <charconv>

namespace kobble::service::auth {
namespace {

std::unexpected<http::Problem> unauthorized(std::string error, std::string code = "signature") {
    return std::unexpected(http::Problem{401, std::move(error), std::move(code)});
}

std::optional<std::int64_t> secondsOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string signedMessage(std::string_view method, std::string_view signedPath, std::string_view timestamp,
                          std::string_view nonce, std::string_view body) {
    std::string message;
    message.reserve(method.size() + signedPath.size() + timestamp.size() + nonce.size() + 68);
    message.append(method).append("\n").append(signedPath).append("\n").append(timestamp).append("\n");
    message.append(nonce).append("\n").append(core::crypto::sha256Hex(body));
    return message;
}

std::expected<store::HouseholdRow, http::Problem>
checkSignature(const http::HttpRequest& request, store::Store& store, std::int64_t nowSeconds) {
    const auto household = request.header("x-household");
    const auto timestamp = request.header("x-timestamp");
    const auto nonce = request.header("x-nonce");
    const auto signature = request.header("x-signature");
    if (!household || !timestamp || !nonce || !signature) return unauthorized("The request is not signed.");

    const auto seconds = secondsOf(*timestamp);
    if (!seconds) return unauthorized("The request's timestamp is not readable.");
    if (*seconds > nowSeconds + kTimestampWindowSeconds || *seconds < nowSeconds - kTimestampWindowSeconds) {
        return unauthorized("The request's time is too far from the service's clock.", "clock");
    }
    if (!records::isLowerHex(*nonce, 32)) return unauthorized("The request's nonce is not readable.");
    const auto bytes = core::base64Decode(*signature);
    if (!bytes || bytes->size() != core::ed25519::Signature{}.size()) {
        return unauthorized("The request's signature is not readable.");
    }

    auto row = store.household(*household);
    if (!row) return std::unexpected(routes::storeProblem(row.error()));
    if (!*row) return unauthorized("This household is not known here.");
    const auto key = core::base64Decode((*row)->publicKey);
    const std::string message =
        signedMessage(request.method, request.signedPath(), *timestamp, *nonce, request.body);
    if (!key || !core::ed25519::verify(*key, core::bytesOf(message), *bytes)) {
        return unauthorized("The request's signature does not check.");
    }

    // Once its timestamp is out of the window the request is refused by it: the nonce may go.
    auto fresh = store.useNonce(*household, *nonce, *seconds * 1000,
                                (*seconds + kTimestampWindowSeconds) * 1000, nowSeconds * 1000);
    if (!fresh) return std::unexpected(routes::storeProblem(fresh.error()));
    if (!*fresh) return unauthorized("The request was sent before.");
    return std::move(**row);
}

} // namespace kobble::service::auth
