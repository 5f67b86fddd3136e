#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// In the first five minutes of each hour, a look at the next two hours: the next meeting, what
// falls due and rain.
class GlanceRule final : public HelperRule {
public:
    std::string_view id() const override { return "glance"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::calendar, signals::SignalKind::reminders,
                signals::SignalKind::idle, signals::SignalKind::weather};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedHour_;
};

} // namespace kobble::helpers
