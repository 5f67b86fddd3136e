#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Announces each gaming get-together of the calendar once when it is at most the chosen lead time
// away; an unshown notice expires when it starts.
class SquadRule final : public HelperRule {
public:
    std::string_view id() const override { return "squad"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
