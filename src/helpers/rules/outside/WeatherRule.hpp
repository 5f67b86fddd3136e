#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// A short warning of rain, heat or frost in the 90 minutes after each time of day the user
// chose, at most once per chosen time and day, from weather younger than three hours.
class WeatherRule final : public HelperRule {
public:
    std::string_view id() const override { return "weather"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::weather, signals::SignalKind::location};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
