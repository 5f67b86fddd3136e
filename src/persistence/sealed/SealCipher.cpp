/*
 * Encrypts and decrypts byte buffers with AES-256-GCM through OpenSSL's EVP calls. Both directions
 * take a fresh context through the same sequence: start loads the cipher, key and nonce, addAad
 * feeds the data that is authenticated but not encrypted, update streams the body, and the final
 * call completes or checks the tag. GCM needs the additional data before the body, so the order
 * matters. A failure at any step ends in an empty optional.
 */
#include "persistence/sealed/SealCipher.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace kobble::persistence::detail {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free}; }

// EVP takes lengths as int. The additional data goes in with one call, so both entry points check
// its size against this limit first; the body is chunked instead.
constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());

bool fitsInt(std::span<const std::uint8_t> bytes) { return bytes.size() <= kIntMax; }

// Feeds `in` to the cipher in pieces an int can count; `out` has room for all of it.
bool update(EVP_CIPHER_CTX* context, std::uint8_t* out, std::span<const std::uint8_t> in) {
    constexpr std::size_t kChunk = 1 << 20;
    // A body of 2,500,000 bytes goes in as 1,048,576, 1,048,576 and 402,848. GCM writes as many
    // bytes as it reads, so one offset serves both buffers.
    for (std::size_t done = 0; done < in.size(); done += kChunk) {
        const int size = static_cast<int>(std::min(kChunk, in.size() - done));
        int written = 0;
        if (EVP_CipherUpdate(context, out + done, &written, in.data() + done, size) != 1 ||
            written != size) {
            return false;
        }
    }
    return true;
}

bool addAad(EVP_CIPHER_CTX* context, std::span<const std::uint8_t> aad) {
    int ignored = 0;
    // A null output pointer tells EVP that these bytes are additional data.
    return aad.empty() || EVP_CipherUpdate(context, nullptr, &ignored, aad.data(), static_cast<int>(aad.size())) == 1;
}

bool start(EVP_CIPHER_CTX* context, const SealKey& key, std::span<const std::uint8_t> nonce, int encrypt) {
    // The cipher is chosen before the IV length is set, and the nonce is loaded last because its
    // length must be known by then. A failed context allocation is caught here too.
    return context != nullptr && nonce.size() == kNonceSize &&
           EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
           EVP_CipherInit_ex(context, nullptr, nullptr, key.bytes().data(), nonce.data(), encrypt) == 1;
}

} // namespace

SealKey::~SealKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

std::optional<std::vector<std::uint8_t>> aesGcmSeal(const SealKey& key, std::span<const std::uint8_t> nonce,
                                                    std::span<const std::uint8_t> aad,
                                                    std::span<const std::uint8_t> plain) {
    CipherContext context = newContext();
    if (!fitsInt(aad) || !start(context.get(), key, nonce, 1) || !addAad(context.get(), aad)) return std::nullopt;
    std::vector<std::uint8_t> out(plain.size() + kTagSize);
    int finalBytes = 0;
    // GCM adds no padding, so the final call writes nothing. Five plain bytes give 21 bytes out,
    // with the tag at offset 5.
    if (!update(context.get(), out.data(), plain) ||
        EVP_EncryptFinal_ex(context.get(), out.data() + plain.size(), &finalBytes) != 1 || finalBytes != 0 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + plain.size()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> aesGcmOpen(const SealKey& key, std::span<const std::uint8_t> nonce,
                                                    std::span<const std::uint8_t> aad,
                                                    std::span<const std::uint8_t> cipher,
                                                    std::span<const std::uint8_t> tag) {
    CipherContext context = newContext();
    if (tag.size() != kTagSize || !fitsInt(aad) || !start(context.get(), key, nonce, 0) ||
        !addAad(context.get(), aad)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(cipher.size());
    std::array<std::uint8_t, kTagSize> expected{};
    std::copy(tag.begin(), tag.end(), expected.begin());
    int finalBytes = 0;
    // The final call compares the tags; until it succeeds the decrypted bytes are unverified, so a
    // failure wipes them.
    const bool verified =
        update(context.get(), out.data(), cipher) &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), expected.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out.data() + out.size(), &finalBytes) == 1;
    if (!verified) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    return out;
}

} // namespace kobble::persistence::detail
