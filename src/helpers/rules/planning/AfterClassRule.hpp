#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

namespace kobble::helpers {

// Right after a class ends, once per class, a prompt to write notes.
class AfterClassRule final : public HelperRule {
public:
    std::string_view id() const override { return "notes"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::clock, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
