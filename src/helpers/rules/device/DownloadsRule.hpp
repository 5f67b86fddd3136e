#pragma once

#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Brings each finished download of at least the user's size. Each event reaches one pass only,
// so the rule needs no memory.
class DownloadsRule final : public HelperRule {
public:
    std::string_view id() const override { return "dl"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::downloads}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
};

} // namespace kobble::helpers
