#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Speaks up once per application and session when a distraction from the user's list comes to
// the front during a running focus or study session.
class FocusGuardRule final : public HelperRule {
public:
    std::string_view id() const override { return "guard"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::frontApp, signals::SignalKind::userInput};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
