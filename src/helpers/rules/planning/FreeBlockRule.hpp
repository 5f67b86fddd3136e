#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Points out a free stretch of the working day long enough for focused work: on weekdays inside
// the chosen hours, at most three a day, an hour apart, once per next meeting.
class FreeBlockRule final : public HelperRule {
public:
    std::string_view id() const override { return "free"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::clock, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
    std::optional<core::Date> last_;
    std::string today_;
    int todayCount_ = 0;
};

} // namespace kobble::helpers
