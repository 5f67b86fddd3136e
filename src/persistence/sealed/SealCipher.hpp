#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The cipher of sealed files (OpenSSL), kept apart so it can be checked against published test
// vectors. The key comes from core/crypto's PBKDF2 and the salt and nonce from its random source.
namespace kobble::persistence::detail {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

// An AES-256 key that is wiped when it goes.
class SealKey {
public:
    SealKey() = default;
    ~SealKey();
    SealKey(const SealKey&) = delete;
    SealKey& operator=(const SealKey&) = delete;

    std::array<std::uint8_t, kKeySize>& bytes() { return bytes_; }
    const std::array<std::uint8_t, kKeySize>& bytes() const { return bytes_; }

private:
    std::array<std::uint8_t, kKeySize> bytes_{};
};

// AES-256-GCM with a 96-bit nonce and a 128-bit tag. Sealing returns ciphertext then tag.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> aesGcmSeal(const SealKey& key, std::span<const std::uint8_t> nonce,
                                                    std::span<const std::uint8_t> aad,
                                                    std::span<const std::uint8_t> plain);
// None when the tag does not verify; nothing of the plain data is returned then.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> aesGcmOpen(const SealKey& key, std::span<const std::uint8_t> nonce,
                                                    std::span<const std::uint8_t> aad,
                                                    std::span<const std::uint8_t> cipher,
                                                    std::span<const std::uint8_t> tag);

} // namespace kobble::persistence::detail
