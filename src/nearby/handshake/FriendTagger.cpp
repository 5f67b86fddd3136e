/*
 * Computes friend tags with HMAC-SHA256 on an OpenSSL context that lives as long as the tagger.
 * The constructor fixes the digest, use sets the pair key, and each tag call restarts from that
 * key, so use must come before tag. Since tag changes the shared context, one tagger must not
 * serve two threads at once. An OpenSSL failure is thrown as a runtime_error.
 */
#include "nearby/handshake/FriendTagger.hpp"

#include <algorithm>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <stdexcept>
#include <string_view>

namespace kobble::nearby::NearbyHandshake::detail {

namespace {

constexpr std::string_view friendLabel = "friend-tag";

// Looked up once and kept for the life of the process; OpenSSL shares it between threads.
EVP_MAC* hmac() {
    static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    return mac;
}

void require(bool ok) {
    if (!ok) throw std::runtime_error("OpenSSL could not compute an HMAC");
}

} // namespace

struct FriendTagger::Context {
    explicit Context(EVP_MAC_CTX* made) : mac(made) {}
    ~Context() { EVP_MAC_CTX_free(mac); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Owned, and null when OpenSSL could not make it; the constructor then throws, and freeing
    // null does nothing.
    EVP_MAC_CTX* mac;
};

FriendTagger::FriendTagger() : context_(std::make_unique<Context>(hmac() ? EVP_MAC_CTX_new(hmac()) : nullptr)) {
    require(context_->mac != nullptr);
    char digest[] = "SHA256";
    // A length of 0 lets OpenSSL measure the string itself. The digest has to be set before a key
    // can be, as HMAC hashes with it from the start.
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    require(EVP_MAC_CTX_set_params(context_->mac, params) == 1);
}

FriendTagger::~FriendTagger() = default;

void FriendTagger::use(const SymmetricKey& pairKey) {
    require(EVP_MAC_init(context_->mac, pairKey.data(), pairKey.size(), nullptr) == 1);
    keyed_ = true;
}

Tag FriendTagger::tag(const core::ed25519::PublicKey& initiator, const core::ed25519::PublicKey& responder,
                      std::uint64_t slot, const core::crypto::x25519::PublicKey& ephemeral, const Nonce& nonce) {
    require(keyed_);
    // Without a key, HMAC starts again from the state the last key set up.
    require(EVP_MAC_init(context_->mac, nullptr, 0, nullptr) == 1);

    // Every part has a fixed length, so the parts need no separators: 10 + 64 + 8 + 32 + 16 = 130
    // bytes. Both sides must keep this order, initiator before responder, or their tags differ.
    std::array<std::uint8_t, friendLabel.size() + 2 * 32 + 8 + 32 + 16> message{};
    auto out = std::ranges::copy(friendLabel, message.begin()).out;
    out = std::ranges::copy(initiator, out).out;
    out = std::ranges::copy(responder, out).out;
    // Highest byte first on every machine: slot 258 is written as six zero bytes, then 1 and 2.
    for (int shift = 56; shift >= 0; shift -= 8)
        *out++ = std::uint8_t(slot >> shift);
    out = std::ranges::copy(ephemeral, out).out;
    std::ranges::copy(nonce, out);
    require(EVP_MAC_update(context_->mac, message.data(), message.size()) == 1);

    std::array<std::uint8_t, 32> mac{};
    std::size_t length = 0;
    require(EVP_MAC_final(context_->mac, mac.data(), &length, mac.size()) == 1 && length == mac.size());
    // The tag is the start of the 32-byte HMAC, cut to the size of Tag.
    Tag tag{};
    std::ranges::copy_n(mac.begin(), tag.size(), tag.begin());
    return tag;
}

} // namespace kobble::nearby::NearbyHandshake::detail
