#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// In the evening, once, how many classes tomorrow holds and the first of them, so the user can
// pack; an evening before a day without classes says nothing.
class PackRule final : public HelperRule {
public:
    std::string_view id() const override { return "pack"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::calendar, signals::SignalKind::clock, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
