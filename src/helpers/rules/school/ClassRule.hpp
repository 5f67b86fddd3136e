#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Tells of each class, the user's own or the plan's, once when it is at most the chosen lead
// time away; an unshown notice expires when the class begins.
class ClassRule final : public HelperRule {
public:
    std::string_view id() const override { return "class"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
