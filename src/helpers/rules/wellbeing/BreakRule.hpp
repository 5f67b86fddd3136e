#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Suggests a break after a long stretch of activity and, after two hours, asks once a day how the
// user is doing instead. A streak begins with input after an absence and ends after five minutes
// away or when the user takes a break; each streak gets one alert at most.
class BreakRule final : public HelperRule {
public:
    std::string_view id() const override { return "brk"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::idle, signals::SignalKind::fullScreen, signals::SignalKind::call};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> streakStart_;
    std::optional<core::Date> firedStreak_; // the start of the streak that had its alert
    std::optional<std::string> careDay_;
};

} // namespace kobble::helpers
