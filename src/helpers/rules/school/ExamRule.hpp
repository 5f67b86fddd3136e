#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// A morning notice of the nearest exam within the chosen days, each exam once a day.
class ExamRule final : public HelperRule {
public:
    std::string_view id() const override { return "exam"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
