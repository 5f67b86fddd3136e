#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Once a day, a little before sunset at the computer's rough location, while the user is there.
class SunsetRule final : public HelperRule {
public:
    std::string_view id() const override { return "sunset"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::location, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
