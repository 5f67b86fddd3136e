#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <span>

// Owning handles for the OpenSSL objects the primitives here make, and the size rule of its
// int-counted calls. Only the sources of this folder include it.
namespace kobble::core::crypto::openssl {

struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
    void operator()(EVP_KDF* p) const { EVP_KDF_free(p); }
    void operator()(EVP_KDF_CTX* p) const { EVP_KDF_CTX_free(p); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

inline constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());

// Whether OpenSSL's int-counted calls can take `bytes` in one piece.
inline bool fitsInt(std::span<const std::uint8_t> bytes) {
    return bytes.size() <= kIntMax;
}

// OpenSSL wants a pointer even for no bytes.
inline const std::uint8_t* dataOrEmpty(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kNone = 0;
    return bytes.empty() ? &kNone : bytes.data();
}

} // namespace kobble::core::crypto::openssl
