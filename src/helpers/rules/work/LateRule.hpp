#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Points out working late again: a late evening with more than two late nights in the last
// week, at most once in seven days.
class LateRule final : public HelperRule {
public:
    std::string_view id() const override { return "late"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::idle, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
