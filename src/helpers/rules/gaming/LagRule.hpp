#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Warns during full-screen play when two of the last three latency probes were slow or failed,
// at most every quarter hour.
class LagRule final : public HelperRule {
public:
    std::string_view id() const override { return "lag"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::latency, signals::SignalKind::fullScreen}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::vector<std::optional<double>> samples_; // milliseconds; none for a failed probe
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
