#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Tells once per launch when a watched application has run for the chosen time; one at a pass,
// so a second long-running one comes on a later pass.
class LongLiveRule final : public HelperRule {
public:
    std::string_view id() const override { return "longlive"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::appRunning}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
