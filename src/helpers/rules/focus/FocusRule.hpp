#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Announces a focus session once when it starts and congratulates the user once when it is
// over. Sessions are told apart by their start; study sessions have rules of their own.
class FocusRule final : public HelperRule {
public:
    std::string_view id() const override { return "focus"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::userInput, signals::SignalKind::intents, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> announced_; // the start of the session last announced
    std::optional<core::Date> ended_;     // the start of the session whose end was announced
};

} // namespace kobble::helpers
