#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// During a meeting, tells the time gone and left at the points the user chose: halfway, ten or
// five minutes before the end, or at the end. Only while the user is there or on a call.
class TimeCheckRule final : public HelperRule {
public:
    std::string_view id() const override { return "time"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::idle, signals::SignalKind::call};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    PreviewWords preview(const HelperOptions& options, const PreviewReads& reads) const override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
