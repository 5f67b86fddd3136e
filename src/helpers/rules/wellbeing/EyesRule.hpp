#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// After the chosen amount of active screen time, a short prompt to look far away with a
// 20-second countdown. Five minutes away start the count again.
class EyesRule final : public HelperRule {
public:
    std::string_view id() const override { return "eyes"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::idle, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    double activeSeconds_ = 0;
    std::optional<core::Date> lastTick_;
};

} // namespace kobble::helpers
