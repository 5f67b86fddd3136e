#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Once, on the chosen weekday before 14:00, how many meetings the next seven days hold, the
// busiest day and the reminders falling due.
class WeekAheadRule final : public HelperRule {
public:
    std::string_view id() const override { return "week"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::reminders, signals::SignalKind::clock,
                signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
