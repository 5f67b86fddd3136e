/*
 * Gives friend households their colour slots and initials. resolve first keeps the usable stored
 * slots, then places the other ids one by one, starting from the slot their hash prefers. It holds
 * no state: the stored slots come in and a new map goes out, which has only the ids that were
 * passed, so a household left out of the list loses its slot.
 */
#include "friends/badges/HouseholdBadges.hpp"

#include "core/text/Graphemes.hpp"

#include <algorithm>
#include <set>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace kobble::friends {
namespace {

constexpr std::int64_t slotCount = static_cast<std::int64_t>(HouseholdBadges::palette.size());
constexpr std::int64_t slotOfNoID = 7;
constexpr std::uint64_t fnvOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t fnvPrime = 1099511628211ULL;

// Whether a character is a letter or a number, as its first scalar says.
bool startsWithLetterOrNumber(std::string_view character) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t at = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, at, static_cast<std::int32_t>(character.size()), c);
    // U8_NEXT gives a negative value for malformed UTF-8, which counts as neither letter nor
    // number.
    return c >= 0 && (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

std::string upperCased(std::string_view character) {
    std::string upper;
    // The root locale keeps the initial the same on every device; under Turkish rules "i" would
    // become a dotted capital.
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(character.data(), static_cast<std::int32_t>(character.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(upper);
    return upper;
}

// The slot for a household still to place: the first unused from its preferred slot on, else the
// first of the least used in that order.
std::int64_t chosenSlot(std::int64_t preferred,
                        const std::array<int, HouseholdBadges::palette.size()>& uses) {
    // While a slot is free the minimum is 0, so one loop serves both free and shared slots. With a
    // preferred slot of 8 and only 8 and 9 in use, it tries 8, 9 and then 0, and returns 0.
    const int fewest = *std::ranges::min_element(uses);
    for (std::int64_t step = 0; step < slotCount; ++step) {
        const auto slot = (preferred + step) % slotCount;
        if (uses[static_cast<std::size_t>(slot)] == fewest) return slot;
    }
    return preferred;
}

} // namespace

std::int64_t HouseholdBadges::preferredSlot(std::string_view householdID) {
    if (householdID.empty()) return slotOfNoID;
    std::uint64_t hash = fnvOffsetBasis;
    for (const char byte : householdID) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and give
        // another slot there.
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= fnvPrime;
    }
    return static_cast<std::int64_t>(hash % static_cast<std::uint64_t>(slotCount));
}

std::string HouseholdBadges::initial(std::string_view displayName) {
    for (const auto character : core::splitGraphemes(displayName, displayName.size()).characters) {
        if (startsWithLetterOrNumber(character)) return upperCased(character);
    }
    return "\u2022";
}

BadgeSlots HouseholdBadges::resolve(std::span<const std::string> householdIDs, const BadgeSlots& stored) {
    BadgeSlots slots;
    std::array<int, palette.size()> uses{};
    for (const auto& id : householdIDs) {
        const auto kept = stored.find(id);
        // An out-of-range slot must be skipped before it indexes uses; its household is then
        // placed like a new one.
        if (kept == stored.end() || kept->second < 0 || kept->second >= slotCount) continue;
        // An id listed twice is counted once. Two households stored with the same slot both keep
        // it.
        if (slots.emplace(id, kept->second).second) ++uses[static_cast<std::size_t>(kept->second)];
    }
    // The set sorts the ids, so the order of the friend list does not change who gets which slot.
    std::set<std::string> newcomers;
    for (const auto& id : householdIDs) {
        if (!slots.contains(id)) newcomers.insert(id);
    }
    for (const auto& id : newcomers) {
        const auto slot = chosenSlot(preferredSlot(id), uses);
        slots.emplace(id, slot);
        ++uses[static_cast<std::size_t>(slot)];
    }
    return slots;
}

} // namespace kobble::friends
