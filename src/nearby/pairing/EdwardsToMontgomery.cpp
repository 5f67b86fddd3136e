#include "nearby/pairing/NearbyPairing.hpp"

#include <memory>
#include <openssl/bn.h>

namespace kobble::nearby::NearbyPairing {

namespace {

struct BnFree {
    void operator()(BIGNUM* n) const { BN_free(n); }
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using Number = std::unique_ptr<BIGNUM, BnFree>;

// 2^255 - 19, little-endian.
constexpr std::array<std::uint8_t, 32> primeBytes = {
    0xED, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};

} // namespace

std::optional<core::crypto::x25519::PublicKey> montgomery(std::span<const std::uint8_t> edwards) {
    if (edwards.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 32> yBytes{};
    std::ranges::copy(edwards, yBytes.begin());
    yBytes[31] &= 0x7F;

    const std::unique_ptr<BN_CTX, BnFree> context(BN_CTX_new());
    const Number p(BN_lebin2bn(primeBytes.data(), int(primeBytes.size()), nullptr));
    const Number y(BN_lebin2bn(yBytes.data(), int(yBytes.size()), nullptr));
    const Number one(BN_new());
    const Number numerator(BN_new());
    const Number denominator(BN_new());
    const Number inverse(BN_new());
    const Number u(BN_new());
    if (!context || !p || !y || !one || !numerator || !denominator || !inverse || !u || !BN_one(one.get()))
        return std::nullopt;
    // A y of p or more is a second encoding of a smaller y; y = 1 has no u (the point at infinity).
    if (BN_cmp(y.get(), p.get()) >= 0) return std::nullopt;
    if (!BN_mod_sub(denominator.get(), one.get(), y.get(), p.get(), context.get()) ||
        BN_is_zero(denominator.get()))
        return std::nullopt;
    if (!BN_mod_add(numerator.get(), one.get(), y.get(), p.get(), context.get()) ||
        !BN_mod_inverse(inverse.get(), denominator.get(), p.get(), context.get()) ||
        !BN_mod_mul(u.get(), numerator.get(), inverse.get(), p.get(), context.get()))
        return std::nullopt;
    core::crypto::x25519::PublicKey out{};
    if (BN_bn2lebinpad(u.get(), out.data(), int(out.size())) != int(out.size())) return std::nullopt;
    return out;
}

} // namespace kobble::nearby::NearbyPairing
