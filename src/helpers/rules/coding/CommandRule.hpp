#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Tells of a shell command that ran at least as long as the user's threshold, with its exit
// status. Each finished command is news of its own.
class CommandRule final : public HelperRule {
public:
    std::string_view id() const override { return "cmd"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::urlScheme}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
