#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Brings back the user's quick reminders when they fall due, each due time once, across runs too:
// one told and never ticked off does not come again at a later start. The application removes or
// moves a reminder when the user answers it; a moved one is due again.
class RemindRule final : public HelperRule {
public:
    std::string_view id() const override { return "remind"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::userInput, signals::SignalKind::intents};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    std::optional<std::string> kept() const override;
    void recall(std::string_view kept) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
