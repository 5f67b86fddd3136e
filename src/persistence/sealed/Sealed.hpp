#pragma once

#include "persistence/sealed/SealError.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace kobble::persistence {

// A blob (a database snapshot or an export) encrypted and authenticated under a password the user
// chose. The layout is fixed: "KOBBLESEAL", versions 01 01, the PBKDF2 round count (big-endian
// 32 bits), a 16-byte salt, a 12-byte nonce, then the AES-256-GCM ciphertext and its 16-byte tag.
// The 44-byte header is the GCM's additional data, so the tag covers every byte.
class Sealed {
public:
    static constexpr std::uint32_t rounds = 600000;
    // `open` refuses other counts before any derivation, so a file cannot demand unbounded work.
    static constexpr std::uint32_t minimumRounds = 100000;
    static constexpr std::uint32_t maximumRounds = 5000000;
    static constexpr int minimumPasswordLength = 8;
    static constexpr std::string_view backupExtension = "kobblebak";
    static constexpr std::string_view exportExtension = "kobbleexport";
    static constexpr std::size_t headerSize = 44;
    static constexpr std::size_t overhead = headerSize + 16;

    // Passwords are counted in user-perceived characters as typed and derived from their NFC form.
    // Round counts that `open` would refuse are refused here too (corrupt).
    [[nodiscard]] static std::expected<std::vector<std::uint8_t>, SealError> seal(std::span<const std::uint8_t> plain,
                                                                     std::string_view password,
                                                                     std::uint32_t rounds);
    [[nodiscard]] static std::expected<std::vector<std::uint8_t>, SealError> open(std::span<const std::uint8_t> sealed,
                                                                     std::string_view password);

    static bool isSealed(std::span<const std::uint8_t> data);
    // False for a file that cannot be opened or read.
    static bool isSealedFile(const std::filesystem::path& path);

    Sealed() = delete;
};

} // namespace kobble::persistence
