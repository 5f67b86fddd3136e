/*
 * Encrypts and decrypts whole messages with ChaCha20-Poly1305 through OpenSSL's EVP interface.
 * Both directions take the same path: startCipher sets the key and nonce and feeds the associated
 * data, cipherInPieces runs the text, and the final call closes the tag. Each call has a fresh
 * context, so nothing is shared between messages, and a failure at any step ends in an empty
 * optional.
 */
#include "core/crypto/ChaChaPoly.hpp"

#include "core/crypto/OpenSslHandles.hpp"

#include <algorithm>
#include <openssl/crypto.h>

namespace kobble::core::crypto::chachapoly {
namespace {

bool startCipher(EVP_CIPHER_CTX* context, const Key& key, const Nonce& nonce,
                 std::span<const std::uint8_t> aad, int encrypt) {
    int ignored = 0;
    // A null output pointer is how OpenSSL is told that the input is associated data, which must
    // go in before the text. An empty span is skipped, since its pointer may be null; one too long
    // for an int is refused, not split.
    return context != nullptr &&
           EVP_CipherInit_ex(context, EVP_chacha20_poly1305(), nullptr, key.data(), nonce.data(), encrypt) ==
               1 &&
           (aad.empty() || (openssl::fitsInt(aad) && EVP_CipherUpdate(context, nullptr, &ignored, aad.data(),
                                                                      static_cast<int>(aad.size())) == 1));
}

// Runs `in` through the cipher into `out` (room for all of it) in pieces an int can count.
bool cipherInPieces(EVP_CIPHER_CTX* context, std::uint8_t* out, std::span<const std::uint8_t> in) {
    // Pieces of 1 MiB: 2.5 MiB of input goes as 1048576, 1048576 and 524288 bytes. Empty input
    // makes no call and succeeds.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    for (std::size_t done = 0; done < in.size(); done += kPiece) {
        const int size = static_cast<int>(std::min(kPiece, in.size() - done));
        int written = 0;
        if (EVP_CipherUpdate(context, out + done, &written, in.data() + done, size) != 1 || written != size) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> seal(const Key& key, const Nonce& nonce,
                                              std::span<const std::uint8_t> aad,
                                              std::span<const std::uint8_t> plain) {
    const openssl::Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    std::vector<std::uint8_t> out(plain.size() + kTagSize);
    std::uint8_t* const tag = out.data() + plain.size();
    int finalBytes = 0;
    // The tag can be read only after the final call. For 5 bytes of plain text, `out` has 21 and
    // the tag starts at offset 5.
    if (!startCipher(context.get(), key, nonce, aad, 1) ||
        !cipherInPieces(context.get(), out.data(), plain) ||
        EVP_CipherFinal_ex(context.get(), tag, &finalBytes) != 1 || finalBytes != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, static_cast<int>(kTagSize), tag) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> open(const Key& key, const Nonce& nonce,
                                              std::span<const std::uint8_t> aad,
                                              std::span<const std::uint8_t> sealed) {
    // Exactly 16 bytes is a valid length: an empty message with its tag, which opens to an empty
    // vector.
    if (sealed.size() < kTagSize) return std::nullopt;
    const auto cipher = sealed.first(sealed.size() - kTagSize);
    std::array<std::uint8_t, kTagSize> tag{};
    std::ranges::copy(sealed.last(kTagSize), tag.begin());

    const openssl::Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    std::vector<std::uint8_t> out(cipher.size());
    int finalBytes = 0;
    // The text is decrypted before it is verified: the expected tag must be set before the final
    // call, which does the comparison. Until then `out` holds unverified text, so the failure path
    // wipes it.
    const bool verified =
        startCipher(context.get(), key, nonce, aad, 0) && cipherInPieces(context.get(), out.data(), cipher) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, static_cast<int>(kTagSize), tag.data()) ==
            1 &&
        EVP_CipherFinal_ex(context.get(), out.data() + out.size(), &finalBytes) == 1;
    if (!verified) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    return out;
}

} // namespace kobble::core::crypto::chachapoly
