#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// A lunch nudge once on chosen days, inside the two hours from the chosen time, when no meeting
// runs, saying how long the calendar stays free.
class LunchRule final : public HelperRule {
public:
    std::string_view id() const override { return "lunch"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::idle, signals::SignalKind::calendar};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
