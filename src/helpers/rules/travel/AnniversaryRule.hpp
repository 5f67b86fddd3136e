#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// The contacts' anniversaries, once a day from the chosen time while the user is there; the day
// before too when asked.
class AnniversaryRule final : public HelperRule {
public:
    std::string_view id() const override { return "anniversary"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::contacts, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_; // the day the rule last looked
};

} // namespace kobble::helpers
