#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Says what a script, build job or the command line asked a pet to say. Every request is news of
// its own: none is merged with another.
class BuildRule final : public HelperRule {
public:
    std::string_view id() const override { return "build"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::urlScheme, signals::SignalKind::intents};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
