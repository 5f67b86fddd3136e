#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Says when memory has been under pressure: at once when critical, after five minutes of warning.
// At most once an hour, whatever the level.
class MemoryRule final : public HelperRule {
public:
    std::string_view id() const override { return "mem"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::memory}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> lastFired_;
};

} // namespace kobble::helpers
