#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Brings each file that settles in the watched folder, of the chosen type. Each event reaches one
// pass only, so the rule needs no memory; a file reported twice keeps its dedupe key.
class ExportRule final : public HelperRule {
public:
    std::string_view id() const override { return "export"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::folder}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
