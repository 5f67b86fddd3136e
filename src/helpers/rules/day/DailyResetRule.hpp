#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Warns once a day, in the 15 minutes from the chosen lead time before the user's daily reset,
// even while the user is away.
class DailyResetRule final : public HelperRule {
public:
    std::string_view id() const override { return "reset"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
