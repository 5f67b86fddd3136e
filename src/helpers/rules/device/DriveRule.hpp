#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Reminds the user to eject an external drive when the charger is unplugged (they may be
// leaving) and, when asked, once a day shortly before quiet hours.
class DriveRule final : public HelperRule {
public:
    std::string_view id() const override { return "drive"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::volumes, signals::SignalKind::power};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    bool resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                  const signals::SignalSnapshot& snapshot) const override;

private:
    std::optional<std::string> quietFiredDay_;
};

} // namespace kobble::helpers
