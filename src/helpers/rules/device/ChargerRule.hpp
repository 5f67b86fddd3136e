#pragma once

#include "core/time/Date.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <map>
#include <optional>
#include <string>

namespace kobble::signals {
struct PowerState;
}

namespace kobble::helpers {

// Right after a plug-in, what the charger delivers, always for a slow one and for any when the
// user asks. For three minutes the one card is kept up to date while the power figures settle:
// updates carry the first card's key in "updates" so the helper centre replaces it.
class ChargerRule final : public HelperRule {
public:
    // The card as composed from one power reading; `signature` tells whether it says something new.
    struct Info {
        std::string title;
        std::string body;
        std::map<std::string, std::string> params;
        bool slow = false;
        std::string signature;
    };

    std::string_view id() const override { return "charger"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::power, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;
    bool resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& events,
                  const signals::SignalSnapshot& snapshot) const override;

    static Info info(const signals::PowerState& power, const HelperContext& context);
    // 20.0 gives "20", 1.5 gives "1.5".
    static std::string trimmed(double value);

private:
    std::optional<core::Date> pluggedAt_;
    std::optional<std::string> rootKey_;
    std::string shownSignature_;
    std::optional<core::Date> lastShown_;
    int updates_ = 0;
};

} // namespace kobble::helpers
