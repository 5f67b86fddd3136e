#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Brings back the user's quick reminders when they fall due, each due time once. The application
// removes or moves a reminder when the user answers it; a moved one is due again.
class RemindRule final : public HelperRule {
public:
    std::string_view id() const override { return "remind"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::userInput, signals::SignalKind::intents};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
