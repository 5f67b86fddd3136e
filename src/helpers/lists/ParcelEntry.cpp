#include "helpers/lists/ParcelEntry.hpp"

#include "core/codec/Json.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <algorithm>
#include <charconv>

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

} // namespace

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
    if (entries.size() > limit) entries.resize(limit);
    std::vector<signals::TrackedParcel> parcels;
    std::vector<std::string_view> seen;
    for (const ParcelEntry& entry : entries) {
        if (std::ranges::find(seen, entry.number) != seen.end()) continue;
        seen.push_back(entry.number);
        const std::optional<core::Date> added = dayOfKey(entry.added, calendar);
        // Entries dated after today stay in.
        if (!added || calendar.daysBetween(*added, now) > followDays) continue;
        parcels.push_back({entry.number, entry.carrier});
    }
    return parcels;
}

} // namespace kobble::helpers
