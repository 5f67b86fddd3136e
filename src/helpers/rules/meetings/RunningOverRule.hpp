#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Notices that the user is still on a call after a meeting ended while the next one is about to
// begin.
class RunningOverRule final : public HelperRule {
public:
    std::string_view id() const override { return "over"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::call};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
