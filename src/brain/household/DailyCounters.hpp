#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"

#include <vector>

namespace kobble::brain {

// A pet's counts for the current pet day. The day tick resets them to these defaults for every
// pet, whatever its status.
struct DailyCounters {
    int zida = 0;                       // times it was petted
    int treats = 0;                     // treats it got
    int throwCount = 0;                 // times it was thrown
    double throwPenalty = 0;            // trust lost to throwing
    double smallTrust = 0;              // net trust change made through small steps
    int boxTreats = 0;                  // treats left at its box
    std::vector<core::Date> recentZida; // times of its recent pettings
    bool interacted = false;            // the user interacted with it
    bool jealousFired = false;          // its jealousy reaction already happened
    bool careAsked = false;             // it already asked for care

    bool operator==(const DailyCounters&) const = default;
    static constexpr auto fields() {
        using C = DailyCounters;
        return core::fields(
            core::field("zida", &C::zida), core::field("treats", &C::treats),
            core::field("throwCount", &C::throwCount), core::field("throwPenalty", &C::throwPenalty),
            core::field("smallTrust", &C::smallTrust), core::field("boxTreats", &C::boxTreats),
            core::field("recentZida", &C::recentZida), core::field("interacted", &C::interacted),
            core::field("jealousFired", &C::jealousFired), core::field("careAsked", &C::careAsked));
    }
};

} // namespace kobble::brain
