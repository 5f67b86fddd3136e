#include "core/crypto/Kdf.hpp"

#include "core/crypto/OpenSslHandles.hpp"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <stdexcept>

namespace kobble::core::crypto {
namespace {

constexpr std::size_t kMaximumExpand = 255 * 32;

OSSL_PARAM octets(const char* name, std::span<const std::uint8_t> bytes) {
    return OSSL_PARAM_construct_octet_string(name, const_cast<std::uint8_t*>(openssl::dataOrEmpty(bytes)),
                                             bytes.size());
}

// One run of OpenSSL's HKDF in `mode` (extract only or expand only) with `input` as its key.
// `extra` is the salt when extracting and the info when expanding; an empty info is left out.
bool hkdf(int mode, std::span<const std::uint8_t> input, const char* extraName,
          std::span<const std::uint8_t> extra, std::span<std::uint8_t> out) {
    const openssl::Owned<EVP_KDF> kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr));
    const openssl::Owned<EVP_KDF_CTX> context(kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr);
    if (!context) return false;
    char digest[] = OSSL_DIGEST_NAME_SHA2_256;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &mode),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        octets(OSSL_KDF_PARAM_KEY, input),
        extra.empty() ? OSSL_PARAM_construct_end() : octets(extraName, extra),
        OSSL_PARAM_construct_end(),
    };
    return EVP_KDF_derive(context.get(), out.data(), out.size(), params) == 1;
}

} // namespace

Sha256Digest hkdfExtract(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> inputKey) {
    static constexpr Sha256Digest kZeroSalt{};
    Sha256Digest out{};
    if (!hkdf(EVP_KDF_HKDF_MODE_EXTRACT_ONLY, inputKey, OSSL_KDF_PARAM_SALT,
              salt.empty() ? std::span<const std::uint8_t>(kZeroSalt) : salt, out)) {
        throw std::runtime_error("OpenSSL could not run HKDF");
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> hkdfExpand(std::span<const std::uint8_t> pseudoRandomKey,
                                                    std::span<const std::uint8_t> info, std::size_t length) {
    if (length == 0 || length > kMaximumExpand) return std::nullopt;
    std::vector<std::uint8_t> out(length);
    if (!hkdf(EVP_KDF_HKDF_MODE_EXPAND_ONLY, pseudoRandomKey, OSSL_KDF_PARAM_INFO, info, out)) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    return out;
}

bool pbkdf2Sha256(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                  std::uint32_t rounds, std::span<std::uint8_t> out) {
    if (!openssl::fitsInt(password) || !openssl::fitsInt(salt) || out.empty() ||
        out.size() > openssl::kIntMax || rounds == 0 || rounds > openssl::kIntMax) {
        return false;
    }
    return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(openssl::dataOrEmpty(password)),
                             static_cast<int>(password.size()), openssl::dataOrEmpty(salt),
                             static_cast<int>(salt.size()), static_cast<int>(rounds), EVP_sha256(),
                             static_cast<int>(out.size()), out.data()) == 1;
}

} // namespace kobble::core::crypto
