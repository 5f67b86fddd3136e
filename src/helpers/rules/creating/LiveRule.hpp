#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Announces once each event whose title names a stream word, the chosen time before it starts.
// Declined events are left out; all-day ones count.
class LiveRule final : public HelperRule {
public:
    std::string_view id() const override { return "live"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
