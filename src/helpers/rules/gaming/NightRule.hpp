#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Speaks up once per calendar day when the user plays full screen between the chosen hour and
// 06:00.
class NightRule final : public HelperRule {
public:
    std::string_view id() const override { return "night"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::fullScreen}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
