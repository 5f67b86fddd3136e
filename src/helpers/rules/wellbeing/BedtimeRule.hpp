#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Nudges the user still at the computer at bedtime and again half an hour later, on the nights
// they chose; each nudge once a night.
class BedtimeRule final : public HelperRule {
public:
    std::string_view id() const override { return "bed"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::idle, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
