#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Announces each meeting once, the chosen time before it starts, with a join action when it has
// a video link.
class HeadsUpRule final : public HelperRule {
public:
    std::string_view id() const override { return "heads"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
