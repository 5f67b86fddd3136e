#include "nearby/pairing/NearbyPairing.hpp"

#include "core/crypto/Digest.hpp"
#include "core/crypto/Kdf.hpp"

#include <algorithm>
#include <array>

namespace kobble::nearby::NearbyPairing {

namespace crypto = core::crypto;

std::optional<Link> link(const core::ed25519::PrivateKey& identity, const core::ed25519::PublicKey& peer) {
    const auto own = core::ed25519::publicKeyOf(identity);
    const auto peerU = montgomery(peer);
    if (!own || !peerU) return std::nullopt;
    auto secret = crypto::x25519::agree(agreementKey(identity), *peerU);
    if (!secret) return std::nullopt;

    // The smaller key first, so both sides build the same info.
    const auto& [first, second] = std::minmax(*own, peer);
    std::array<std::uint8_t, 64> info{};
    std::ranges::copy(first, info.begin());
    std::ranges::copy(second, info.begin() + 32);
    auto prk = crypto::hkdfExtract(core::bytesOf(label), *secret);
    const auto key = crypto::hkdfExpand(prk, info, 32);
    secret->fill(0);
    prk.fill(0);
    if (!key) return std::nullopt;
    Link made{.peer = peer, .key = {}};
    std::ranges::copy(*key, made.key.begin());
    return made;
}

crypto::x25519::PrivateKey agreementKey(const core::ed25519::PrivateKey& identity) {
    auto digest = crypto::sha512(identity);
    crypto::x25519::PrivateKey key{};
    std::ranges::copy_n(digest.begin(), key.size(), key.begin());
    digest.fill(0);
    return key;
}

} // namespace kobble::nearby::NearbyPairing
