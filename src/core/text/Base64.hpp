#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {

using Bytes = std::vector<std::uint8_t>;

// Standard base64 (RFC 4648 section 4) with "=" padding.
std::string base64Encode(std::span<const std::uint8_t> bytes);
// Strict: only the standard alphabet, the length completed with "=", no white space or line
// breaks, and no stray bits in the last character. None for anything else.
[[nodiscard]] std::optional<Bytes> base64Decode(std::string_view text);

// The URL-safe alphabet without padding (RFC 4648 section 5), as used in passes and fingerprints.
std::string base64UrlEncode(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<Bytes> base64UrlDecode(std::string_view text);

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace kobble::core
