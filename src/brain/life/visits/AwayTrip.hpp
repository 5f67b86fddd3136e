#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

namespace kobble::brain {

// A pet away from home: at an online friend's, or on vacation at an atlas place.
struct AwayTrip {
    core::Uuid pet;
    // A friend visit's id at the friends service, or "atlas." and a fresh id for a vacation.
    std::string visit;
    // Empty on a vacation.
    std::string friendID;
    // The friend's name when the pet left, or the place's name on a vacation.
    std::string friendName;
    core::Date since;
    core::Date until;
    // When the pet next gets in touch from away.
    core::Date nextBeatAt;
    int phoned = 0;
    int posted = 0;
    int treats = 0;
    // The atlas place id; present exactly on a vacation.
    std::optional<std::string> place;

    bool operator==(const AwayTrip&) const = default;
    template <class Self = AwayTrip>
    static constexpr auto fields() {
        return core::fields(
            core::field("pet", &Self::pet), core::field("visit", &Self::visit),
            core::field("friendID", &Self::friendID), core::field("friendName", &Self::friendName),
            core::field("since", &Self::since), core::field("until", &Self::until),
            core::field("nextBeatAt", &Self::nextBeatAt), core::field("phoned", &Self::phoned),
            core::field("posted", &Self::posted), core::field("treats", &Self::treats),
            core::field("place", &Self::place));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::AwayTrip);
