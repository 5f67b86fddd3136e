#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// A care tip after three days on the adapter at a full battery, at most once a week, and a
// battery-health report once a month (or in every third month) from the user's time of day.
class BatteryHealthRule final : public HelperRule {
public:
    std::string_view id() const override { return "battHealth"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::power, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<HelperAlert> tip(const HelperContext& context);
    std::optional<HelperAlert> report(const HelperContext& context);

    std::optional<core::Date> fullSince_;
    std::optional<core::Date> lastTip_;
    std::optional<std::string> reported_; // "2025-3": the year and month of the last report
};

} // namespace kobble::helpers
