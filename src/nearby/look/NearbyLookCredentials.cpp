#include "nearby/look/NearbyLookPass.hpp"

#include <cmath>
#include <limits>

namespace kobble::nearby::NearbyLookPass {

namespace {

// Whole seconds since 1970, the fraction cut toward zero; none for a date no 64-bit count holds.
std::optional<std::int64_t> wholeSeconds(core::Date date) {
    const double seconds = std::trunc(date.secondsSince1970);
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(seconds >= -limit && seconds < limit)) return std::nullopt;
    return static_cast<std::int64_t>(seconds);
}

} // namespace

core::Bytes certMessage(std::span<const std::uint8_t> session, std::int64_t until) {
    const std::string number = std::to_string(until);
    core::Bytes message(certContext.size() + session.size() + 1 + number.size());
    auto next = std::ranges::copy(certContext, message.begin()).out;
    next = std::ranges::copy(session, next).out;
    *next++ = '\n';
    std::ranges::copy(number, next);
    return message;
}

std::optional<NearbyLookCredential> credential(std::string_view pass, const core::ed25519::PrivateKey& weekly,
                                               const core::ed25519::PublicKey& session, core::Date start) {
    const auto t = wholeSeconds(start);
    if (!t || *t > std::numeric_limits<std::int64_t>::max() - credentialLife) return std::nullopt;
    const std::int64_t until = *t + credentialLife;
    const auto signature = core::ed25519::sign(weekly, certMessage(session, until));
    return NearbyLookCredential{std::string(pass), until, encodeURL(signature)};
}

std::expected<core::Bytes, Failure> verify(const NearbyLookCredential& credential,
                                           std::span<const std::uint8_t> session,
                                           std::span<const std::uint8_t> passKey, core::Date now) {
    const auto payload = read(credential.pass, passKey);
    if (!payload) return std::unexpected(Failure::malformed);
    auto weekly = payload->weekly();
    if (!weekly || weekly->size() != 32) return std::unexpected(Failure::malformed);
    // Nothing is still valid at a time that cannot be told.
    const auto n = wholeSeconds(now);
    if (!n || payload->until <= *n || credential.until <= *n) return std::unexpected(Failure::expired);
    // Both are 64-bit and until > n, so the unsigned difference is exact.
    const std::uint64_t ahead = static_cast<std::uint64_t>(credential.until) - static_cast<std::uint64_t>(*n);
    if (ahead > static_cast<std::uint64_t>(certReach)) return std::unexpected(Failure::tooLong);
    if (!isCertSignature(credential.signature)) return std::unexpected(Failure::malformed);
    const auto signature = base64URL(credential.signature);
    if (!signature) return std::unexpected(Failure::malformed);
    if (!core::ed25519::verify(*weekly, certMessage(session, credential.until), *signature))
        return std::unexpected(Failure::wrongKey);
    return std::move(*weekly);
}

} // namespace kobble::nearby::NearbyLookPass
