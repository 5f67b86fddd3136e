#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Reminds the user of a daily and a weekly report: shortly before it is due, when it is due and,
// when asked, once more later; each stage once per period, and nothing more once it is sent.
class ReportRule final : public HelperRule {
public:
    std::string_view id() const override { return "report"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
