#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Suggests wrapping up once a day, on the chosen weekdays, in the three hours from the chosen
// time, while the user is here.
class WrapRule final : public HelperRule {
public:
    std::string_view id() const override { return "wrap"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
