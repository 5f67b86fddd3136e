/*
 * Maps each ruling to a localized text through one switch.
 */
#include "brain/mind/reports/CaseAnswers.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

std::string label(CaseRuling ruling) {
    switch (ruling) {
    case CaseRuling::warning: return content::L("A warning");
    case CaseRuling::timeOut: return content::L("Time-out");
    case CaseRuling::settle: return content::L("Settle it");
    case CaseRuling::dismiss: return content::L("Dismiss");
    }
    // Reached just for a value outside the enumerators, which gets an empty text.
    return {};
}

} // namespace kobble::brain
