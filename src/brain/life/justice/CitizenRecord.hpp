#pragma once

#include "brain/life/justice/CourtEntry.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cmath>
#include <optional>
#include <vector>

namespace kobble::brain {

// A pet's record with the police; the three amounts stay within 0 and 12.
struct CitizenRecord {
    double menace = 0;
    double good = 0;
    double falseAlarms = 0;
    // The pet day of the pet's last fuss case as reporter.
    std::optional<int> lastFuss;
    // Oldest first.
    std::optional<std::vector<CourtEntry>> court;

    // Nothing worth keeping on file; `lastFuss` plays no part.
    // The false alarms as they are counted for the user: rounded, halves away from zero.
    int falseAlarmCount() const { return static_cast<int>(std::lround(falseAlarms)); }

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

KOBBLE_CODEC(kobble::brain::CitizenRecord);
