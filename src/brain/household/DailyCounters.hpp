#pragma once

#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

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
    template <class Self = DailyCounters>
    static constexpr auto fields() {
        return core::fields(
            core::field("zida", &Self::zida), core::field("treats", &Self::treats),
            core::field("throwCount", &Self::throwCount), core::field("throwPenalty", &Self::throwPenalty),
            core::field("smallTrust", &Self::smallTrust), core::field("boxTreats", &Self::boxTreats),
            core::field("recentZida", &Self::recentZida), core::field("interacted", &Self::interacted),
            core::field("jealousFired", &Self::jealousFired), core::field("careAsked", &Self::careAsked));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::DailyCounters);
