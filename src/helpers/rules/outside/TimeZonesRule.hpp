#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// When a call application comes to the front, names the first listed person for whom it is
// before 08:00 or from 22:00 on, with their local time.
class TimeZonesRule final : public HelperRule {
public:
    std::string_view id() const override { return "tz"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::frontApp}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> lastFront_;
};

} // namespace kobble::helpers
