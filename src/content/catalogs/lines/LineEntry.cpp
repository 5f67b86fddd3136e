/*
 * Decides whether a scripted line suits a pet and a time of day, and converts lines to and from
 * JSON. An hour becomes a time of day through timeOfDay, and fits takes that value with the
 * speaker. The codec picks between the string and object forms by hasConditions, the same test
 * that sets the weight.
 */
#include "content/catalogs/lines/LineEntry.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

namespace kobble::content {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool sharesAny(const std::vector<std::string>& wanted, const std::vector<std::string>& had) {
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return contains(had, w); });
}

} // namespace

LineEntry::TimeOfDay LineEntry::timeOfDay(int hour) {
    if (hour >= 5 && hour <= 11) return TimeOfDay::morning;
    if (hour >= 12 && hour <= 16) return TimeOfDay::day;
    if (hour >= 17 && hour <= 21) return TimeOfDay::evening;
    return TimeOfDay::night;
}

bool LineEntry::fits(const LineSpeaker* speaker, TimeOfDay now) const {
    // Conditions are joined by "and", while inside one list a single match is enough: traits {a,
    // b} with kinds {cat} fit a cat that has only b.
    if (time && *time != now) return false;
    if (!isForPet()) return true;
    // Must come before the checks below, which read through the pointer.
    if (speaker == nullptr) return false;
    if (traits && !sharesAny(*traits, speaker->traits)) return false;
    if (moods && !contains(*moods, core::enumId(speaker->mood))) return false;
    if (kinds && !contains(*kinds, core::enumId(speaker->kind))) return false;
    return true;
}

} // namespace kobble::content

namespace kobble::core {

nlohmann::ordered_json JsonCodec<content::LineEntry>::encode(const content::LineEntry& entry) {
    if (!entry.hasConditions()) return entry.text;
    return detail::encodeRecord<content::LineEntry, OrderedJson>(entry);
}

content::LineEntry JsonCodec<content::LineEntry>::decode(const nlohmann::json& j) {
    if (!j.is_string()) return detail::decodeRecord<content::LineEntry>(j);
    content::LineEntry entry;
    entry.text = j.get<std::string>();
    return entry;
}

} // namespace kobble::core

KOBBLE_CODEC_DEFINE(kobble::content::LineEntry);
