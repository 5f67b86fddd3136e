#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/Kind.hpp"
#include "core/Mood.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// What the line filters know of the pet that is to speak.
struct LineSpeaker {
    std::vector<std::string> traits; // every trait the pet has, learned ones too
    core::Mood mood = core::Mood::neutral;
    core::Kind kind = core::Kind::cat;
};

// One scripted line. In a file it is a plain string (no conditions) or an object with "text" and
// the optional conditions; it is written back in the plain form when it has no conditions.
struct LineEntry {
    enum class TimeOfDay { morning, day, evening, night };

    // Weights of the draw: lines written for a pet, mood, kind or time are said more often.
    static constexpr double conditionedWeight = 2.5;
    static constexpr double plainWeight = 1.0;

    std::string text;                                 // placeholders in braces
    std::optional<std::vector<std::string>> traits{}; // the pet has one of them
    std::optional<std::vector<std::string>> moods{};  // mood ids; the pet's mood is one of them
    std::optional<std::vector<std::string>> kinds{};  // kind ids; the pet is one of them
    std::optional<TimeOfDay> time{};

    bool operator==(const LineEntry&) const = default;

    template <class Self = LineEntry>
    static constexpr auto fields() {
        return core::fields(core::field("text", &Self::text), core::field("traits", &Self::traits),
                            core::field("moods", &Self::moods), core::field("kinds", &Self::kinds),
                            core::field("time", &Self::time));
    }

    // The time of day of a local hour: 5-11 morning, 12-16 day, 17-21 evening; every other hour,
    // also one outside 0-23, is night (22 to 4 runs past midnight).
    static TimeOfDay timeOfDay(int hour);

    // Whether the line is written for a particular pet: it has traits, moods or kinds.
    bool isForPet() const { return traits || moods || kinds; }
    // Whether any condition at all is set, the time of day included.
    bool hasConditions() const { return isForPet() || time; }
    double weight() const { return hasConditions() ? conditionedWeight : plainWeight; }

    // Whether the line may be said by this speaker (none: no pet is given) at this time of day.
    // A pet condition never holds without a speaker, and an empty list matches nothing.
    bool fits(const LineSpeaker* speaker, TimeOfDay now) const;
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::LineEntry::TimeOfDay> {
    static constexpr std::array<std::string_view, 4> ids{"morning", "day", "evening", "night"};
};

namespace kobble::core {

template <class T>
struct JsonCodec;

// Reads the string form first; anything else is read as the object form, whose errors are the
// ones reported. Encodes in field order so catalogs written back keep "text" first.
template <>
struct JsonCodec<content::LineEntry> {
    static nlohmann::ordered_json encode(const content::LineEntry& entry);
    static content::LineEntry decode(const nlohmann::json& j);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::content::LineEntry);
