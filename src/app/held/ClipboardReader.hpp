#pragma once

#include "app/held/HeldClipboard.hpp"
#include "app/held/HeldItem.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kobble::app {

// Turns what was copied into one held item for a pet. It only reads.
namespace clipboard {

struct Concealed {
    bool operator==(const Concealed&) const = default;
};
struct Empty {
    bool operator==(const Empty&) const = default;
};
using Reading = std::variant<HeldItem, Concealed, Empty>;

inline constexpr std::int64_t longestText = 20'000; // characters
inline constexpr std::size_t longestTextBytes = 4 * 1024 * 1024; // read of a copied text
inline constexpr std::size_t largestImage = 8'000'000; // bytes kept to give back
inline constexpr std::int64_t textTitleCharacters = 40;

// Concealed content first, then files, an image, a text.
Reading read(const ClipboardContent& content, const core::Uuid& pet, core::Date now);
// At least one path.
HeldItem fileItem(const std::vector<std::string>& paths, const core::Uuid& pet, core::Date now);
HeldItem imageItem(const core::Bytes& png, const core::Uuid& pet, core::Date now);
HeldItem textItem(const std::string& text, const core::Uuid& pet, core::Date now);
// 12 to 200 characters with no blank, a letter and a digit, and not an address with a scheme.
bool looksSecret(std::string_view text);
// "532 bytes", "12 KB", "3.4 MB".
std::string byteCountText(std::int64_t bytes);
// "Characters: 12".
std::string charactersText(std::int64_t count);

} // namespace clipboard

} // namespace kobble::app
