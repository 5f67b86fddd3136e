#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Shortly before a meeting, warns that a run of meetings follows with hardly a gap: more than
// two of them, or two hours or more in all.
class BackToBackRule final : public HelperRule {
public:
    std::string_view id() const override { return "b2b"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
