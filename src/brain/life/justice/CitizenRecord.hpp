#pragma once

#include "brain/life/justice/CourtEntry.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {

// A pet's record with the police; the three amounts stay within 0 and `recordCap`.
struct CitizenRecord {
    static constexpr double recordCap = 12;

    double menace = 0;
    double good = 0;
    double falseAlarms = 0;
    // The pet day of the pet's last fuss case as reporter.
    std::optional<int> lastFuss;
    // Oldest first.
    std::optional<std::vector<CourtEntry>> court;

    // The false alarms as they are counted for the user: rounded, halves away from zero.
    int falseAlarmCount() const { return static_cast<int>(std::lround(falseAlarms)); }

    // Nothing worth keeping on file; `lastFuss` plays no part.
    bool isBlank() const {
        return menace < 0.05 && good < 0.05 && falseAlarms < 0.05 && (!court || court->empty());
    }

    bool operator==(const CitizenRecord&) const = default;
    template <class Self = CitizenRecord>
    static constexpr auto fields() {
        return core::fields(
            core::field("menace", &Self::menace), core::field("good", &Self::good),
            core::field("falseAlarms", &Self::falseAlarms),
            core::field("lastFuss", &Self::lastFuss), core::field("court", &Self::court));
    }
};

} // namespace kobble::brain

namespace kobble::core {

template <class T>
struct JsonCodec;

// The household's records, keyed by a pet's id text: an entry whose key is no exact id or whose
// record cannot be read is logged and dropped alone, and the amounts read back within 0 and the cap.
template <>
struct JsonCodec<std::map<std::string, brain::CitizenRecord>> {
    static Json encode(const std::map<std::string, brain::CitizenRecord>& records);
    static std::map<std::string, brain::CitizenRecord> decode(const Json& j);
};

} // namespace kobble::core

KOBBLE_CODEC(kobble::brain::CitizenRecord);
