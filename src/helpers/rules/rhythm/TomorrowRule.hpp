#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// A preview of tomorrow's meetings and reminders once on chosen days, from the chosen time until
// 23:00.
class TomorrowRule final : public HelperRule {
public:
    std::string_view id() const override { return "tomorrow"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::calendar, signals::SignalKind::reminders,
                signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
