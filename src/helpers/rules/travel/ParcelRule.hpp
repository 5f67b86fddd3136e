#pragma once

#include "helpers/rules/HelperRule.hpp"
#include "signals/web/ParcelStatus.hpp"

#include <map>
#include <string>

namespace kobble::helpers {

// A followed parcel moving on: one alert per new stage of each number, worded with whom it is for.
class ParcelRule final : public HelperRule {
public:
    std::string_view id() const override { return "parcel"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::parcels, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::map<std::string, signals::ParcelStage> told_; // by tracking number: the stage last seen
};

} // namespace kobble::helpers
