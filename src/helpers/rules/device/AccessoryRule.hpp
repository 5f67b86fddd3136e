#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <string>

namespace kobble::helpers {

// Warns once at 20 % and once at 10 % as each input accessory runs down; charging it above 50 %
// makes both warnings new again.
class AccessoryRule final : public HelperRule {
public:
    std::string_view id() const override { return "accessories"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::accessories}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // "Trackpad", "Mouse", "Keyboard" or "Keyboard or mouse", from the accessory's name.
    static std::string kind(std::string_view name);

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
