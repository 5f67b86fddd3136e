#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"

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

    static constexpr auto fields() {
        return core::fields(
            core::field("strayID", &StrayVisit::strayID), core::field("day", &StrayVisit::day),
            core::field("arrivesAt", &StrayVisit::arrivesAt), core::field("arrived", &StrayVisit::arrived),
            core::field("feeds", &StrayVisit::feeds),
            core::field("askedToMoveIn", &StrayVisit::askedToMoveIn), core::field("gone", &StrayVisit::gone));
    }
};

} // namespace kobble::brain
