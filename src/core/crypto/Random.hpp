#pragma once

#include <cstdint>
#include <span>
#include <string>

// The system's secure random source (OpenSSL's RAND_bytes).
namespace kobble::core::crypto {

// Fills `out`; false when the source fails, and `out` is then zeroed.
[[nodiscard]] bool randomBytes(std::span<std::uint8_t> out);

// `byteCount` random bytes as lower-case hex (twice as many characters); empty when the source fails.
std::string randomHex(std::size_t byteCount);

} // namespace kobble::core::crypto
