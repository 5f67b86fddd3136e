#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <string>
#include <vector>

namespace kobble::helpers {

// Trips in the calendar (the user's trip words, a plane sign, a flight number written as a trip):
// a packing reminder the evening before and a reminder to leave, earlier for a flight than for a
// train.
class TravelRule final : public HelperRule {
public:
    struct Trip {
        bool trip = false;
        bool train = false;
    };
    // `keywords` in lower case.
    static Trip isTrip(const signals::CalendarEvent& event, const std::vector<std::string>& keywords);

    std::string_view id() const override { return "travel"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
