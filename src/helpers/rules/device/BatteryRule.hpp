#pragma once

#include "core/Uuid.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Warns once when the battery falls to the user's level and, when asked, once more at 5 %, in
// each discharge cycle: the time on battery without charging. The cycle's id in the keys makes
// the next cycle's warnings new to the helper centre.
class BatteryRule final : public HelperRule {
public:
    std::string_view id() const override { return "batt"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::power}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    bool firedFirst_ = false;
    bool firedLast_ = false;
    core::Uuid cycle_ = core::Uuid::random();
};

} // namespace kobble::helpers
