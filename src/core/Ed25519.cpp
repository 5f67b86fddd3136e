/*
 * Wraps OpenSSL's EVP calls to make keys, sign and verify, with keys and signatures as raw bytes.
 * Each call builds the key object and context it needs and frees them through unique_ptr, so calls
 * share no state. When OpenSSL refuses, sign throws, publicKeyOf returns nullopt and verify
 * returns false.
 */
#include "core/Ed25519.hpp"

#include "core/crypto/Random.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace kobble::core::ed25519 {
namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Null inside when OpenSSL refuses the key, so callers test it before use.
KeyPtr privateKeyOf(const PrivateKey& key) {
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free};
}

} // namespace

KeyPair generate() {
    KeyPair pair{};
    if (!crypto::randomBytes(pair.privateKey)) {
        throw std::runtime_error("the system's random source failed");
    }
    pair.publicKey = *publicKeyOf(pair.privateKey);
    return pair;
}

std::optional<PublicKey> publicKeyOf(const PrivateKey& privateKey) {
    const auto key = privateKeyOf(privateKey);
    if (!key) return std::nullopt;
    PublicKey out{};
    // Goes in as the buffer's capacity and comes out as the bytes written; anything but 32 counts
    // as failure.
    std::size_t length = out.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), out.data(), &length) != 1 || length != out.size()) return std::nullopt;
    return out;
}

Signature sign(const PrivateKey& privateKey, std::span<const std::uint8_t> message) {
    const auto key = privateKeyOf(privateKey);
    ContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Signature out{};
    std::size_t length = out.size();
    // The digest argument is null because Ed25519 does its own hashing; the whole message goes in
    // with one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), out.data(), &length, message.data(), message.size()) != 1) {
        throw std::runtime_error("Ed25519 signing failed");
    }
    return out;
}

bool verify(std::span<const std::uint8_t> publicKey, std::span<const std::uint8_t> message,
            std::span<const std::uint8_t> signature) {
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
               &EVP_PKEY_free);
    ContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // A mismatch gives 0 and other errors may be negative, so only exactly 1 is success.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

} // namespace kobble::core::ed25519
