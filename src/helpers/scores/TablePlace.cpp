/*
 * Spells a table rank as an ordinal in the given locale through ICU's rule-based formatter,
 * falling back to the bare digits when the formatter cannot be built or yields no text.
 */
#include "helpers/scores/ScoresAnswers.hpp"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace kobble::helpers {

std::string ScoresAnswers::place(std::int64_t rank, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat ordinal(icu::URBNF_ORDINAL, icu::Locale(locale.c_str()), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) ordinal.format(static_cast<int64_t>(rank), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8.empty() ? std::to_string(rank) : utf8;
}

} // namespace kobble::helpers
