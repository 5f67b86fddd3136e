#pragma once

#include "brain/mind/BrainEvent.hpp"
#include "core/time/Date.hpp"

#include <array>
#include <optional>
#include <string>

namespace kobble::brain {

// How wild the household is right now: heat that scares and fights add and that halves every six
// minutes, and the stage of it last announced. Lives only while the program runs.
class ChaosHeat {
public:
    static constexpr double halfLife = 360; // seconds
    static constexpr double cap = 20;
    static constexpr std::array<double, 5> steps{1.0, 2.5, 5.0, 8.0, 12.0};
    static constexpr int stars = 5;

    // The heat left at `at`; it never grows going back before the last gain.
    double heat(core::Date at) const;
    static int level(double heat);
    // The stage's name, in the application's language.
    static std::string label(int level);
    // A stage rose within the last minute and the heat has not dropped below it since.
    bool rising(core::Date now) const;

    BrainEvents add(double amount, core::Date now);
    // Announces the stage when it is not the one last announced.
    BrainEvents sync(core::Date now);
    // Sets the heat just over the start of `level`'s stage, for the debug menu and the tests.
    BrainEvents force(int level, core::Date now);
    // Forgets heat that has faded away entirely.
    void settle(core::Date now);

private:
    double value_ = 0;
    std::optional<core::Date> at_;
    int shown_ = 0;
    std::optional<core::Date> gainedAt_;
};

} // namespace kobble::brain
