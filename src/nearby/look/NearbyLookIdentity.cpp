#include "nearby/look/NearbyLookIdentity.hpp"

#include "core/crypto/Kdf.hpp"
#include "core/text/Base64.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kobble::nearby::NearbyLookIdentity {

namespace {

// Only this computer ever derives the key, so the salt need match nobody's.
constexpr std::string_view salt = "kobble-look-wk";
constexpr std::string_view infoLabel = "kobble-look-key";
static_assert(salt.size() == 14 && infoLabel.size() == 15);

} // namespace

std::uint64_t epochIndex(core::Date date) {
    const double weeks = std::trunc(date.secondsSince1970 / epoch);
    if (!(weeks > 0)) return 0;
    constexpr double beyond = 18446744073709551616.0; // 2^64
    if (weeks >= beyond) return UINT64_MAX;
    return static_cast<std::uint64_t>(weeks);
}

core::ed25519::PrivateKey derive(const core::ed25519::PrivateKey& identity, core::Date at) {
    std::array<std::uint8_t, infoLabel.size() + 8> info{};
    std::ranges::copy(infoLabel, info.begin());
    const std::uint64_t week = epochIndex(at);
    for (std::size_t i = 0; i < 8; ++i)
        info[infoLabel.size() + i] = static_cast<std::uint8_t>(week >> (56 - 8 * i));
    const auto prk = core::crypto::hkdfExtract(core::bytesOf(salt), identity);
    const auto okm = core::crypto::hkdfExpand(prk, info, 32);
    // Any 32 bytes make an Ed25519 seed; should the derivation itself ever fail, a random key
    // keeps look-around working for this run, only without a stable weekly key.
    if (!okm) return session();
    core::ed25519::PrivateKey key{};
    std::ranges::copy(*okm, key.begin());
    if (!core::ed25519::publicKeyOf(key)) return session();
    return key;
}

std::optional<core::ed25519::PrivateKey> weekly(std::string_view matching, const core::ed25519::PrivateKey& identity,
                                                core::Date near) {
    for (const int offset : {0, -1, 1}) {
        const core::ed25519::PrivateKey key = derive(identity, near.adding(offset * epoch));
        const auto publicKey = core::ed25519::publicKeyOf(key);
        if (publicKey && core::base64Encode(*publicKey) == matching) return key;
    }
    return std::nullopt;
}

core::ed25519::PrivateKey session() {
    return core::ed25519::generate().privateKey;
}

} // namespace kobble::nearby::NearbyLookIdentity
