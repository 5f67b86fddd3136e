#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Homework due within the chosen stretch, once per due time, and from the chosen evening hour
// the homework due tomorrow, once per item; the plan's assignments whatever lists are chosen.
class HomeworkRule final : public HelperRule {
public:
    std::string_view id() const override { return "hw"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::reminders, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
