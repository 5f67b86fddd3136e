/*
 * Picks a goal routine by hashing the characters of a team's name, and defines the codec of
 * TeamLook.
 */
#include "stage/moments/TeamLook.hpp"

#include "core/codec/Json.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace kobble::stage {

TeamRoutine routineForTeam(std::string_view name) {
    std::uint32_t h = 7;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, scalar);
        // The mask keeps 31 bits. "A" alone gives 7 * 31 + 65 = 282, and 282 % 8 = 2 is spinJump.
        h = (h * 31 + static_cast<std::uint32_t>(scalar)) & 0x7FFFFFFFu;
    }
    return static_cast<TeamRoutine>(h % core::EnumIds<TeamRoutine>::ids.size());
}

} // namespace kobble::stage

KOBBLE_CODEC_DEFINE(kobble::stage::TeamLook);
