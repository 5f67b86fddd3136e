#pragma once

#include "deliveries/text/DeliveryText.hpp"

#include <cstdint>
#include <string>

namespace kobble::deliveries {

// Why a script may not be sent or played. Equal when the case and its payload are equal.
struct [[nodiscard]] DeliveryRejection {
    enum class Case {
        unknown,
        badValue,
        beats,
        words,
        text,
        tooLong,
        tooLarge,
        malformed,
        notCanonical,
        version,
        petName
    };

    Case which = Case::malformed;
    std::string what;        // unknown: the part and its id; badValue: the field
    std::int64_t number = 0; // beats: their count; words: the characters; text: the beat from 0
    double seconds = 0;      // tooLong: the running time
    DeliveryText::Problem problem = DeliveryText::Problem::empty; // text

    bool operator==(const DeliveryRejection&) const = default;

    static DeliveryRejection unknown(std::string what) {
        return {.which = Case::unknown, .what = std::move(what)};
    }
    static DeliveryRejection badValue(std::string field) {
        return {.which = Case::badValue, .what = std::move(field)};
    }
    static DeliveryRejection beats(std::int64_t count) { return {.which = Case::beats, .number = count}; }
    static DeliveryRejection words(std::int64_t characters) {
        return {.which = Case::words, .number = characters};
    }
    static DeliveryRejection text(std::int64_t beat, DeliveryText::Problem problem) {
        return {.which = Case::text, .number = beat, .problem = problem};
    }
    static DeliveryRejection tooLong(double seconds) { return {.which = Case::tooLong, .seconds = seconds}; }
    static DeliveryRejection plain(Case which) { return {.which = which}; }

    // A stable machine text: "unknown", "text.contact", ...
    std::string code() const;
    // A short English text: "unknown mood x", "beat 2: contact", "runs 46.0 s", ...
    std::string description() const;
};

} // namespace kobble::deliveries
