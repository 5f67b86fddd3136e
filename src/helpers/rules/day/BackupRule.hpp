#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Reminds the user to make a backup once on the chosen weekday, from the chosen time until 22:00,
// while the user is here.
class BackupRule final : public HelperRule {
public:
    std::string_view id() const override { return "backup"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::clock, signals::SignalKind::idle}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
