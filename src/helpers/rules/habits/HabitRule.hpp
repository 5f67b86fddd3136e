#pragma once

#include "helpers/rules/FiredSet.hpp"
#include "helpers/rules/HelperRule.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {

// Asks about each habit the user lists ("Stretch 10:30") in the 90 minutes from its time, once a
// day by its name, while the user is at the computer.
class HabitRule final : public HelperRule {
public:
    struct Habit {
        std::string name; // at most 40 characters
        int minuteOfDay = 0;
        bool operator==(const Habit&) const = default;
    };

    std::string_view id() const override { return "habit"; }
    signals::SignalKinds sources() const override {
        return {signals::SignalKind::clock, signals::SignalKind::idle};
    }
    std::vector<HelperAlert> evaluate(const HelperContext& context) override;

    // The habit of one typed line: the first time of day in it (with minutes or a.m./p.m.; a bare
    // number is no time) and the rest as its name. None without a time or without a name.
    static std::optional<Habit> parse(std::string_view line);

private:
    FiredSet fired_;
};

} // namespace kobble::helpers
