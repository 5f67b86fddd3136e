#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>

namespace kobble::helpers {

// Says once per outage when the network has been gone for 20 seconds and, when asked, that it is
// back after an outage it announced.
class OfflineRule final : public HelperRule {
public:
    std::string_view id() const override { return "offline"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::network}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    bool resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                  const signals::SignalSnapshot& snapshot) const override;

private:
    std::optional<core::Date> downSince_;
    bool announced_ = false;
};

} // namespace kobble::helpers
