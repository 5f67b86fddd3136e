/*
 * Turns a chaos level into its pacing numbers and its localized texts. Each function chooses by
 * level on its own, so a new level must be considered in all four.
 */
#include "brain/household/ChaosLevel.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

double ratePerHour(ChaosLevel level) {
    switch (level) {
    case ChaosLevel::chill:
        return 1;
    case ChaosLevel::normal:
        return 3;
    case ChaosLevel::unhinged:
        return 8;
    }
    // A value outside the enum gets the normal rate.
    return 3;
}

double minimumGap(ChaosLevel level) {
    // At 8 an hour surprises average 450 seconds apart, so the 480-second gap would cap unhinged
    // at 7.5.
    return level == ChaosLevel::unhinged ? 180 : 480;
}

std::string label(ChaosLevel level) {
    switch (level) {
    case ChaosLevel::chill:
        return content::L("Chill");
    case ChaosLevel::normal:
        return content::L("Normal");
    case ChaosLevel::unhinged:
        return content::L("Unhinged");
    }
    return {};
}

std::string hint(ChaosLevel level) {
    switch (level) {
    case ChaosLevel::chill:
        // These texts repeat the numbers in ratePerHour and must change with them.
        return content::L("about 1 surprise an hour");
    case ChaosLevel::normal:
        return content::L("about 3 surprises an hour");
    case ChaosLevel::unhinged:
        return content::L("about 8 surprises an hour");
    }
    return {};
}

} // namespace kobble::brain
