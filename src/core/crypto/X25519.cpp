#include "core/crypto/X25519.hpp"

#include "core/crypto/OpenSslHandles.hpp"
#include "core/crypto/Random.hpp"

#include <openssl/core_names.h>
#include <openssl/crypto.h>

namespace kobble::core::crypto::x25519 {
namespace {

openssl::Owned<EVP_PKEY> privateKeyHandle(const PrivateKey& privateKey) {
    return openssl::Owned<EVP_PKEY>(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey.data(), privateKey.size()));
}

// A key made of both halves: OpenSSL then has no public key to work out, which costs as much as
// the agreement itself.
openssl::Owned<EVP_PKEY> pairHandle(const KeyPair& pair) {
    const openssl::Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "X25519", nullptr));
    // OpenSSL's parameters take writable buffers.
    PrivateKey privateKey = pair.privateKey;
    PublicKey publicKey = pair.publicKey;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PRIV_KEY, privateKey.data(), privateKey.size()),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, publicKey.data(), publicKey.size()),
        OSSL_PARAM_construct_end()};
    EVP_PKEY* key = nullptr;
    if (context && EVP_PKEY_fromdata_init(context.get()) == 1)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, params);
    OPENSSL_cleanse(privateKey.data(), privateKey.size());
    return openssl::Owned<EVP_PKEY>(key);
}

std::optional<SharedSecret> agreeWith(const openssl::Owned<EVP_PKEY>& key, std::span<const std::uint8_t> peerPublicKey) {
    if (peerPublicKey.size() != PublicKey{}.size()) return std::nullopt;
    const openssl::Owned<EVP_PKEY> peer(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublicKey.data(), peerPublicKey.size()));
    const openssl::Owned<EVP_PKEY_CTX> context(key ? EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr)
                                                   : nullptr);
    // Derived in place, so that no copy of the secret is left behind on the stack.
    std::optional<SharedSecret> out(std::in_place);
    std::size_t length = out->size();
    // OpenSSL refuses a result of all zeros, which a low-order peer key gives.
    if (!peer || !context || EVP_PKEY_derive_init(context.get()) != 1 ||
        EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1 ||
        EVP_PKEY_derive(context.get(), out->data(), &length) != 1 || length != out->size()) {
        OPENSSL_cleanse(out->data(), out->size());
        return std::nullopt;
    }
    return out;
}

} // namespace

KeyPair::~KeyPair() {
    OPENSSL_cleanse(privateKey.data(), privateKey.size());
}

std::optional<KeyPair> generate() {
    KeyPair pair{};
    if (!randomBytes(pair.privateKey)) return std::nullopt;
    const auto publicKey = publicKeyOf(pair.privateKey);
    if (!publicKey) return std::nullopt;
    pair.publicKey = *publicKey;
    return pair;
}

std::optional<PublicKey> publicKeyOf(const PrivateKey& privateKey) {
    const auto key = privateKeyHandle(privateKey);
    PublicKey out{};
    std::size_t length = out.size();
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), out.data(), &length) != 1 || length != out.size()) {
        return std::nullopt;
    }
    return out;
}

std::optional<SharedSecret> agree(const PrivateKey& privateKey, std::span<const std::uint8_t> peerPublicKey) {
    return agreeWith(privateKeyHandle(privateKey), peerPublicKey);
}

std::optional<SharedSecret> agree(const KeyPair& own, std::span<const std::uint8_t> peerPublicKey) {
    return agreeWith(pairHandle(own), peerPublicKey);
}

} // namespace kobble::core::crypto::x25519
