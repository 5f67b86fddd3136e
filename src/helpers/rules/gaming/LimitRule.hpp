#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Warns once a day when today's full-screen time in the chosen games passes the daily limit;
// with "repeat", again every quarter hour.
class LimitRule final : public HelperRule {
public:
    std::string_view id() const override { return "limit"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::frontApp, signals::SignalKind::fullScreen}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> lastFired_;
    std::optional<std::string> day_;
};

} // namespace kobble::helpers
