/*
 * Gives a belonging's condition its localized label and counts the whole hours a loan has lasted.
 */
#include "content/household/Belonging.hpp"

#include "content/text/Localization.hpp"
#include "core/codec/Json.hpp"

#include <cmath>
#include <limits>

namespace kobble::content {

std::string label(BelongingCondition condition) {
    switch (condition) {
    case BelongingCondition::shiny:
        return content::L("Shiny");
    case BelongingCondition::fine:
        return content::L("Fine");
    case BelongingCondition::dented:
        return content::L("Dented");
    case BelongingCondition::wrecked:
        return content::L("Wrecked");
    }
    return {};
}

int Loan::hoursOut(core::Date at) const {
    const double hours = std::trunc(at.since(since) / 3600.0);
    // Written as a negation so that NaN also gives 0, along with negative spans and those under an
    // hour; 5400 seconds truncate to 1.
    if (!(hours > 0)) return 0;
    constexpr double most = std::numeric_limits<int>::max();
    // The cap comes before the cast because converting a double beyond int's range is undefined.
    return hours >= most ? std::numeric_limits<int>::max() : static_cast<int>(hours);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::Loan);
KOBBLE_CODEC_DEFINE(kobble::content::Belonging);
