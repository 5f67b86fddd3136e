#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// One short morning overview of today's meetings, with the user's top three when they set them
// the evening before: at the first pass between the chosen time and 13:59 that finds the user at
// the computer and a meeting today.
class BriefRule final : public HelperRule {
public:
    std::string_view id() const override { return "brief"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
