#include "nearby/rooms/NearbyRoom.hpp"

#include "core/crypto/Kdf.hpp"
#include "core/crypto/Random.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"

#include <array>

namespace kobble::nearby::NearbyRoom {

namespace {

// The salt of every room key, the same on every computer.
constexpr std::string_view kRoomKeySalt = "kobble-nearby-room-v1";
static_assert(kRoomKeySalt.size() == 21);

constexpr std::size_t kHalf = codeLength / 2;

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::optional<std::string> newCode() {
    std::array<std::uint8_t, codeLength> draws{};
    if (!core::crypto::randomBytes(draws)) return std::nullopt;
    std::string code;
    // 256 is a multiple of 32, so every character is equally likely.
    for (const std::uint8_t draw : draws)
        code.push_back(alphabet[draw % alphabet.size()]);
    return display(code);
}

std::string display(std::string_view code) {
    const core::GraphemeSplit split = core::splitGraphemes(code, codeLength);
    if (split.cut || split.characters.size() != codeLength) return std::string(code);
    // The characters are views into `code`, so the halves are its bytes up to and from the sixth.
    const auto sixth = static_cast<std::size_t>(split.characters[kHalf].data() - code.data());
    return std::string(code.substr(0, sixth)) + "-" + std::string(code.substr(sixth));
}

std::optional<std::string> normalize(std::string_view typed) {
    std::string code;
    for (const char c : core::upperCase(typed, "")) {
        if (c == ' ' || c == '-') continue;
        const char read = c == 'O' ? '0' : (c == 'I' || c == 'L') ? '1' : c;
        if (alphabet.find(read) == std::string_view::npos || code.size() == codeLength) return std::nullopt;
        code.push_back(read);
    }
    if (code.size() != codeLength) return std::nullopt;
    return code;
}

std::optional<SymmetricKey> key(std::string_view code) {
    const std::optional<std::string> canonical = normalize(code);
    if (!canonical) return std::nullopt;
    SymmetricKey derived{};
    if (!core::crypto::pbkdf2Sha256(bytesOf(*canonical), bytesOf(kRoomKeySalt), pbkdf2Rounds, derived))
        return std::nullopt;
    return derived;
}

} // namespace kobble::nearby::NearbyRoom
