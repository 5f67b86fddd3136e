#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Warns when a laptop has run seriously hot for two minutes of full-screen play, at most hourly.
class HotGameRule final : public HelperRule {
public:
    std::string_view id() const override { return "hotgame"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::thermal, signals::SignalKind::fullScreen, signals::SignalKind::power}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> since_;
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
