#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// A drink reminder after each stretch of active time; a long absence starts the stretch afresh
// and a call holds the reminder back.
class WaterRule final : public HelperRule {
public:
    std::string_view id() const override { return "water"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::idle, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> last_;
};

} // namespace kobble::helpers
