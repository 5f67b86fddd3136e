/*
 * Turns a chip into display text through the localization call L, looked up again at each call.
 */
#include "brain/household/TodayChip.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string label(TodayChip chip) {
    switch (chip) {
    case TodayChip::good: return content::L("Good");
    case TodayChip::okay: return content::L("Okay");
    case TodayChip::tired: return content::L("Tired");
    case TodayChip::busy: return content::L("Busy");
    case TodayChip::rough: return content::L("Rough");
    }
    // Reached for a value outside the enumerators, which gives an empty text.
    return {};
}

} // namespace kobble::brain
