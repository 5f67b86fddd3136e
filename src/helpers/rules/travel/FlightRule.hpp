#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::core {
struct Date;
}

namespace kobble::helpers {

// The followed flights' news, per flight: the evening before, check-in, delays, the gate and its
// changes, boarding, take-off, progress in the air, landing, cancellation and diversion. What was
// told once per flight stays told across runs.
class FlightRule final : public HelperRule {
public:
    // The local time at an airport `offset` minutes east of UTC (the user's zone when unknown);
    // empty for no time.
    static std::string local(std::optional<double> time, std::optional<int> offset, const HelperContext& context);

    std::string_view id() const override { return "flight"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::flights, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    std::optional<std::string> kept() const override { return fired_.kept(); }
    void recall(std::string_view kept) override { fired_.recall(kept); }

private:
    FiredSet fired_;
    std::map<std::string, std::string> gates_;     // by flight id: the gate last announced
    std::map<std::string, long long> delays_;      // by flight id: the delay in minutes last announced
    std::map<std::string, double> progressNoted_;  // by flight id: when take-off or progress was last told
};

} // namespace kobble::helpers
