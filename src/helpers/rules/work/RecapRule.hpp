#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Once a day, from the chosen time, the three applications that took the most time today.
class RecapRule final : public HelperRule {
public:
    std::string_view id() const override { return "recap"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::frontApp, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
