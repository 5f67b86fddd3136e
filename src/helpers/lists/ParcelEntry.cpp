/*
 * Cleans typed tracking numbers, adds them to a list within two limits, and picks from the stored
 * list those still to be looked up. adding works on copies and returns the new list together with
 * the new allowance, so the caller has to store both or neither. encode and decode carry the list
 * to and from its JSON text, which tracked reads afresh on each call.
 */
#include "helpers/lists/ParcelEntry.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/lists/ParcelCarrier.hpp"
#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <charconv>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

KOBBLE_CODEC_DEFINE(kobble::helpers::ParcelEntry);

namespace kobble::helpers {

namespace {

// The start of the local day a "yyyy-MM-dd" key names; none when it does not read.
std::optional<core::Date> dayOfKey(std::string_view key, const core::Calendar& calendar) {
    int parts[3] = {};
    const char* at = key.data();
    const char* end = key.data() + key.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        // Three numbers parted by single hyphens must fill the whole key. Leading zeros are not
        // required, so "2026-1-5" reads as well.
        if (error != std::errc{} || next == at) return std::nullopt;
        at = next;
        if (i < 2) {
            if (at == end || *at != '-') return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    return calendar.date(parts[0], parts[1], parts[2]);
}

bool isAsciiAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

std::optional<std::string> ParcelEntry::normalize(std::string_view typed) {
    const std::string upper = upperText(typed);
    const auto whole = icu::UnicodeString::fromUTF8(
        icu::StringPiece(upper.data(), static_cast<std::int32_t>(upper.size())));
    std::string number;
    // Steps by code point, not by UTF-16 unit, so that a character outside the basic plane is seen
    // whole. "1z 999.aa1_01" comes out as "1Z999AA101".
    for (std::int32_t i = 0; i < whole.length(); i = whole.moveIndex32(i, 1)) {
        const UChar32 c = whole.char32At(i);
        if (c == '.' || c == '_' || u_isUWhiteSpace(c)) continue;
        // Anything past ASCII makes it no number; the check below says so.
        number.push_back(c < 0x80 ? static_cast<char>(c) : '\x80');
        // Stopping here bounds the work on a long pasted text; skipped characters do not count
        // towards the 36.
        if (number.size() > 36) return std::nullopt;
    }
    if (number.size() < 8) return std::nullopt;
    if (!std::ranges::all_of(number, [](char c) { return isAsciiAlnum(c) || c == '-'; })) return std::nullopt;
    if (!std::ranges::any_of(number, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return number;
}

std::optional<std::string> ParcelEntry::cleanWho(const std::optional<std::string>& who) {
    const std::string trimmed = trimWhite(who.value_or(""));
    if (trimmed.empty()) return std::nullopt;
    return core::firstGraphemes(trimmed, whoLimit);
}

std::expected<ParcelEntry::Added, ParcelEntry::Problem>
ParcelEntry::adding(std::string_view typed, const std::optional<std::string>& carrier,
                    const std::optional<std::string>& who, std::string_view today,
                    const std::vector<ParcelEntry>& entries, const ParcelAllowance& allowance, core::Uuid id) {
    const auto number = normalize(typed);
    if (!number) return std::unexpected(Problem::notANumber);
    // Stored numbers are already cleaned, so comparing with the cleaned one finds a repeat typed
    // with other spacing or case. This comes before the limits, so a repeat in a full list is
    // reported as a repeat.
    if (std::ranges::find(entries, *number, &ParcelEntry::number) != entries.end())
        return std::unexpected(Problem::alreadyFollowed);
    if (entries.size() >= limit) return std::unexpected(Problem::listFull);
    // The first seven characters of "2026-12-18" are the month key "2026-12".
    const std::string_view month = today.substr(0, 7);
    if (allowance.left(month) <= 0) return std::unexpected(Problem::monthFull);
    Added added{entries, allowance.afterUsing(1, month)};
    added.entries.push_back({id, *number, carrier && ParcelCarrier::known(*carrier) ? carrier : std::nullopt,
                             cleanWho(who), std::string(today)});
    return added;
}

std::vector<ParcelEntry> ParcelEntry::decode(std::string_view text) {
    return core::decodeText<std::vector<ParcelEntry>>(text).value_or(std::vector<ParcelEntry>{});
}

std::string ParcelEntry::encode(const std::vector<ParcelEntry>& entries) {
    return core::encodeText(entries).value_or("[]");
}

std::vector<signals::TrackedParcel> ParcelEntry::tracked(std::string_view text, std::string_view today,
                                                         const core::Calendar& calendar) {
    const core::Date now = dayOfKey(today, calendar).value_or(core::Date::now());
    std::vector<ParcelEntry> entries = decode(text);
    // The cut comes before repeats and old entries are dropped, so those still use up places among
    // the first ten.
    if (entries.size() > limit) entries.resize(limit);
    std::vector<signals::TrackedParcel> parcels;
    std::vector<std::string_view> seen;
    for (const ParcelEntry& entry : entries) {
        if (std::ranges::find(seen, entry.number) != seen.end()) continue;
        // The views point into entries, which must not change during the loop. The number is noted
        // before its date is checked, so the first entry with a number decides for later ones.
        seen.push_back(entry.number);
        const std::optional<core::Date> added = dayOfKey(entry.added, calendar);
        // Entries dated after today stay in.
        if (!added || calendar.daysBetween(*added, now) > followDays) continue;
        parcels.push_back({entry.number, entry.carrier});
    }
    return parcels;
}

} // namespace kobble::helpers
