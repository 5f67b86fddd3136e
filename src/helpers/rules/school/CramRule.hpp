#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Once a night, still at the computer after midnight with an exam less than a day away.
class CramRule final : public HelperRule {
public:
    std::string_view id() const override { return "cram"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::calendar, signals::SignalKind::idle}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
