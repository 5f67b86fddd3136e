#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kobble::helpers {

// Counts down to the days the user lists ("Holiday June 12"): 30, 14, 7, 3, 2 and 1 days before
// and on the day, from the chosen time until 21:00 while the user is at the computer, at most two
// countdowns a pass and each name once a day.
class CountdownRule final : public HelperRule {
public:
    struct Countdown {
        std::string name; // at most 40 characters
        core::Date date;
        bool operator==(const Countdown&) const = default;
    };

    static inline const std::set<int> milestones{30, 14, 7, 3, 2, 1, 0};

    std::string_view id() const override { return "countdown"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // The name and the first date of one line; none without a date or without a name.
    static std::optional<Countdown> splitDate(std::string_view line, core::Date now,
                                              const core::Calendar& calendar);
    // The countdowns of the option text, in line order. A passed date written without its year
    // counts toward the same day next year.
    static std::vector<Countdown> items(std::string_view text, core::Date now,
                                        const core::Calendar& calendar);

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
