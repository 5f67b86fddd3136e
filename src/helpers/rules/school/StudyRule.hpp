#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Speaks at the start of a study session, of each round and of each break; pausing says nothing.
class StudyRule final : public HelperRule {
public:
    std::string_view id() const override { return "study"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::userInput, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> announced_;
};

} // namespace kobble::helpers
