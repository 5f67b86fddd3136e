/*
 * Gives each drama setting its localized name and explanation, chosen by a switch; a value outside
 * the enum yields an empty string.
 */
#include "brain/household/ComfortDrama.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string label(ComfortDrama drama) {
    switch (drama) {
    case ComfortDrama::out:
        return content::L("Out of it");
    case ComfortDrama::light:
        return content::L("Mild");
    case ComfortDrama::heavy:
        return content::L("Heavy");
    }
    return {};
}

std::string detail(ComfortDrama drama) {
    switch (drama) {
    case ComfortDrama::out:
        return content::L("Calm company only. It stays out of every quarrel, prank, heist and case.");
    case ComfortDrama::light:
        // The adjacent literals join into one string before the call, so L receives the whole
        // text. The space before the closing quote keeps the words apart.
        return content::L("Stare-downs, pranks, falling-outs and the odd cartoon fight, and they all get "
                          "made up. No heists, no cases.");
    case ComfortDrama::heavy:
        return content::L("In everything the others get up to: heists, cases, time-outs, the Tax Office. It "
                          "is still never cross with you.");
    }
    return {};
}

} // namespace kobble::brain
