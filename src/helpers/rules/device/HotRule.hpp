#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Says when the processor has stayed at the user's level for the chosen time, or the machine has
// run hot for two minutes; then keeps quiet for an hour.
class HotRule final : public HelperRule {
public:
    std::string_view id() const override { return "hot"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::cpu, signals::SignalKind::thermal};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> aboveSince_;
    std::optional<core::Date> thermalSince_;
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
