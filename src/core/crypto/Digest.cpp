#include "core/crypto/Digest.hpp"

#include "core/crypto/OpenSslHandles.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Hex.hpp"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace kobble::core::crypto {
namespace {

// The digests fail only when OpenSSL cannot allocate or has lost its default provider.
template <std::size_t Size>
std::array<std::uint8_t, Size> digestOf(const EVP_MD* algorithm, std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, Size> out{};
    unsigned int length = 0;
    if (EVP_Digest(openssl::dataOrEmpty(bytes), bytes.size(), out.data(), &length, algorithm, nullptr) != 1 ||
        length != Size) {
        throw std::runtime_error("OpenSSL could not compute a digest");
    }
    return out;
}

} // namespace

Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
    return digestOf<32>(EVP_sha256(), bytes);
}

Sha256Digest sha256(std::string_view bytes) {
    return sha256(bytesOf(bytes));
}

Sha512Digest sha512(std::span<const std::uint8_t> bytes) {
    return digestOf<64>(EVP_sha512(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return lowerHex(sha256(bytes));
}

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
    return lowerHex(sha256(bytes));
}

Sha256Digest hmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    // A key longer than the hash's block stands for its digest (RFC 2104), which also keeps it
    // within what OpenSSL's int length can count.
    if (!openssl::fitsInt(key)) return hmacSha256(sha256(key), message);
    Sha256Digest out{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), openssl::dataOrEmpty(key), static_cast<int>(key.size()),
             openssl::dataOrEmpty(message), message.size(), out.data(), &length) == nullptr ||
        length != out.size()) {
        throw std::runtime_error("OpenSSL could not compute an HMAC");
    }
    return out;
}

bool sameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return a.size() == b.size() &&
           CRYPTO_memcmp(openssl::dataOrEmpty(a), openssl::dataOrEmpty(b), a.size()) == 0;
}

} // namespace kobble::core::crypto
