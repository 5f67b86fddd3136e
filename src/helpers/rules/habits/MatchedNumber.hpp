#pragma once

#include <unicode/regex.h>

namespace kobble::helpers {

// The ASCII digits a group of the last match took, as a number; -1 when the group took nothing or
// digits of another script, which \d also matches.
int matchedNumber(icu::RegexMatcher& matcher, int group, UErrorCode& status);

} // namespace kobble::helpers
