#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Announces each reminder of the chosen lists once, when it has fallen due within the hour.
class PostRule final : public HelperRule {
public:
    std::string_view id() const override { return "post"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::reminders, signals::SignalKind::clock};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
