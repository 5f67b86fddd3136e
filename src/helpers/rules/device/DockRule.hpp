#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Greets a newly connected external display and, when asked, notes that the last one went. The
// alert's "stage" and "move" tell the application to move the pets over to the big screen.
class DockRule final : public HelperRule {
public:
    std::string_view id() const override { return "dock"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::displays}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
