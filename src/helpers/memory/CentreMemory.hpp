#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// What the helper centre keeps across runs of the program, so that an alert delivered, closed or
// put off does not come again after a restart: the keys it let in over the last day, the alerts
// waiting in line or put off until later, and what the rules that count in cycles keep (the
// battery's discharge), and the hourly budget: when the hour's alerts were shown and what it kept
// back. Stored as one JSON record under "helperCentre" in the database's key-value table.
struct CentreMemory {
    static constexpr std::string_view storeKey = "helperCentre";

    // A dedupe key and when it was let in.
    struct Admitted {
        std::string key;
        core::Date at;

        bool operator==(const Admitted&) const = default;
        template <class Self = Admitted>
        static constexpr auto fields() {
            return core::fields(core::field("key", &Self::key), core::field("at", &Self::at));
        }
    };
    // An alert the user put off, and when it comes back.
    struct PutOff {
        core::Date fireAt;
        HelperAlert alert;

        bool operator==(const PutOff&) const = default;
        template <class Self = PutOff>
        static constexpr auto fields() {
            return core::fields(core::field("fireAt", &Self::fireAt), core::field("alert", &Self::alert));
        }
    };

    std::vector<Admitted> admitted;
    std::vector<HelperAlert> queued;
    std::vector<PutOff> putOff;
    std::map<std::string, std::string> rules; // by helper id: what its rule keeps, in its own text
    std::vector<core::Date> shownThisHour;     // when the non-urgent alerts of the last hour were shown
    std::vector<HelperAlert> heldBack;         // kept back by the hourly budget, to be told

    static std::vector<core::Date> noDates() { return {}; }
    static std::vector<HelperAlert> noAlerts() { return {}; }

    bool operator==(const CentreMemory&) const = default;
    template <class Self = CentreMemory>
    static constexpr auto fields() {
        return core::fields(core::field("admitted", &Self::admitted), core::field("queued", &Self::queued),
                            core::field("putOff", &Self::putOff), core::field("rules", &Self::rules),
                            core::field("shownThisHour", &Self::shownThisHour, &Self::noDates),
                            core::field("heldBack", &Self::heldBack, &Self::noAlerts));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::CentreMemory);
KOBBLE_CODEC(kobble::helpers::CentreMemory::Admitted);
KOBBLE_CODEC(kobble::helpers::CentreMemory::PutOff);
