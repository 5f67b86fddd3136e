/*
 * Messages are sealed and opened with a nonce built from a message counter. The static forms take
 * key and counter from the caller; the member forms pass the connection's own and then advance the
 * counter. Both ends must therefore handle messages in step, since a different counter gives a
 * different nonce and the tag no longer matches.
 */
#include "nearby/wire/NearbyCipher.hpp"

#include "core/crypto/ChaChaPoly.hpp"

#include <string.h>

namespace kobble::nearby {

namespace chachapoly = core::crypto::chachapoly;

namespace {

chachapoly::Nonce nonce(std::uint64_t counter) {
    chachapoly::Nonce nonce{};
    // Byte 11 takes the lowest eight bits and byte 4 the highest, so counter 258 ends in 1, 2.
    for (std::size_t i = 0; i < 8; ++i)
        nonce[11 - i] = std::uint8_t(counter >> (8 * i));
    return nonce;
}

} // namespace

NearbyCipher::~NearbyCipher() {
    // explicit_bzero, unlike a plain fill, is not left out for a dying object.
    explicit_bzero(sendKey_.data(), sendKey_.size());
    explicit_bzero(receiveKey_.data(), receiveKey_.size());
}

std::expected<Bytes, NearbyError> NearbyCipher::seal(std::span<const std::uint8_t> plain,
                                                     const SymmetricKey& key, std::uint64_t counter) {
    if (counter == exhausted) return std::unexpected(NearbyError::closed);
    // ChaCha20-Poly1305 fails only when OpenSSL itself does.
    auto sealed = chachapoly::seal(key, nonce(counter), {}, plain);
    if (!sealed) return std::unexpected(NearbyError::malformed);
    return std::move(*sealed);
}

std::expected<Bytes, NearbyError> NearbyCipher::open(std::span<const std::uint8_t> sealed,
                                                     const SymmetricKey& key, std::uint64_t counter) {
    if (counter == exhausted) return std::unexpected(NearbyError::closed);
    auto plain = chachapoly::open(key, nonce(counter), {}, sealed);
    if (!plain) return std::unexpected(NearbyError::decryptFailed);
    return std::move(*plain);
}

std::expected<Bytes, NearbyError> NearbyCipher::seal(std::span<const std::uint8_t> plain) {
    auto sealed = seal(plain, sendKey_, sent_);
    // A failed seal hands out no ciphertext, so the next message can use the same counter without
    // repeating a nonce.
    if (sealed) ++sent_;
    return sealed;
}

std::expected<Bytes, NearbyError> NearbyCipher::open(std::span<const std::uint8_t> sealed) {
    auto plain = open(sealed, receiveKey_, received_);
    if (plain) ++received_;
    return plain;
}

} // namespace kobble::nearby
