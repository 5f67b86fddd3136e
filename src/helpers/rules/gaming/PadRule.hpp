#pragma once

#include "core/Uuid.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <map>
#include <set>
#include <string>

namespace kobble::helpers {

// Warns once per discharge cycle when a controller's battery is at or below the chosen level.
class PadRule final : public HelperRule {
public:
    std::string_view id() const override { return "pad"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::controller}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::set<std::string> fired_;
    std::map<std::string, core::Uuid> cycles_; // a charge after a warning starts a new one
};

} // namespace kobble::helpers
