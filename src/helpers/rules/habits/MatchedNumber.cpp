/*
 * Builds the number digit by digit and gives up with -1 at the first character that does not fit.
 */
#include "helpers/rules/habits/MatchedNumber.hpp"

namespace kobble::helpers {

int matchedNumber(icu::RegexMatcher& matcher, int group, UErrorCode& status) {
    if (matcher.start(group, status) < 0 || U_FAILURE(status)) return -1;
    const icu::UnicodeString digits = matcher.group(group, status);
    int value = 0;
    for (int32_t i = 0; i < digits.length(); ++i) {
        const char16_t c = digits.charAt(i);
        // Tested before multiplying, so value never exceeds 1,000,009 and cannot overflow.
        if (c < u'0' || c > u'9' || value > 100'000) return -1;
        value = value * 10 + (c - u'0');
    }
    return digits.isEmpty() ? -1 : value;
}

} // namespace kobble::helpers
