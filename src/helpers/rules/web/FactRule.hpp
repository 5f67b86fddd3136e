#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <set>

namespace kobble::helpers {

// Shows a random fact or tip of the chosen topics at the chosen interval while the user is at the
// desktop, and repeats none until every fact of those topics has been shown.
class FactRule final : public HelperRule {
public:
    std::string_view id() const override { return "fact"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::clock, signals::SignalKind::idle}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<core::Date> next_;
    std::set<std::string, std::less<>> shown_;
};

} // namespace kobble::helpers
