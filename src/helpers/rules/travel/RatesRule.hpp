#pragma once

#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>

namespace kobble::helpers {

// Once a day from the chosen time: the rates of the user's currency pairs and the first pair's
// change since the day before.
class RatesRule final : public HelperRule {
public:
    std::string_view id() const override { return "rates"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::rates, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

// At most once a day: the pair that moved the most since the day before, when it moved by at
// least the chosen percentage.
class RateWatchRule final : public HelperRule {
public:
    // The percentage of a "move" text: its digits and points read as a number; 2 otherwise.
    static double threshold(std::string_view text);

    std::string_view id() const override { return "ratewatch"; }
    signals::SignalKinds sources() const override { return {signals::SignalKind::rates, signals::SignalKind::clock}; }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

private:
    std::optional<std::string> firedDay_;
};

} // namespace kobble::helpers
