#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Reminders due tomorrow, told in the evening from the chosen time, and those due later today,
// told in the morning; each once per evening and once per morning, while the user is here.
class DueRule final : public HelperRule {
public:
    std::string_view id() const override { return "due"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::reminders, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
