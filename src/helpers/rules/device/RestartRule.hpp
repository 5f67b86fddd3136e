#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Suggests a restart after the chosen time up, once a day, in the afternoon while the user is at
// the computer.
class RestartRule final : public HelperRule {
public:
    std::string_view id() const override { return "restart"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::uptime}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
