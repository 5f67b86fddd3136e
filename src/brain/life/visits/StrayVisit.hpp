#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::brain {

// Today's visit of a stray from the strays catalog.
struct StrayVisit {
    std::string strayID;
    int day = 0;
    core::Date arrivesAt;
    bool arrived = false;
    // Times the user fed it on this visit.
    int feeds = 0;
    bool askedToMoveIn = false;
    bool gone = false;

    bool operator==(const StrayVisit&) const = default;

    template <class Self = StrayVisit>
    static constexpr auto fields() {
        return core::fields(
            core::field("strayID", &Self::strayID), core::field("day", &Self::day),
            core::field("arrivesAt", &Self::arrivesAt), core::field("arrived", &Self::arrived),
            core::field("feeds", &Self::feeds),
            core::field("askedToMoveIn", &Self::askedToMoveIn), core::field("gone", &Self::gone));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::StrayVisit);
