#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Warns when the home folder's disk has less free space than the user's limit: it looks at most
// every 30 minutes and warns at most once a day.
class DiskRule final : public HelperRule {
public:
    std::string_view id() const override { return "disk"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::disk}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> lastChecked_;
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
