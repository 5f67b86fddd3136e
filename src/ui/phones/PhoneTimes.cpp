/*
 * Writes the phones' times in the user's language: relativeTime picks a unit and a whole count and
 * leaves the wording to ICU, while clockTime leaves it to ClockTexts.
 */
#include "ui/phones/PhoneTimes.hpp"

#include "brain/time/DisplayLocale.hpp"
#include "core/time/ClockTexts.hpp"

#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

namespace kobble::ui::phones {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

} // namespace

std::string relativeTime(core::Date at, core::Date now, const brain::DisplayLocale& locale) {
    const double seconds = at.since(now); // negative: in the past
    const double magnitude = std::fabs(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    // The sign stays on the count, as ICU reads the direction from it. An event 90 minutes ago has
    // -5400 seconds, takes the hour unit with -1.5, and is cut to -1.
    double count = seconds;
    if (magnitude >= 86400) unit = UDAT_REL_UNIT_DAY, count = seconds / 86400;
    else if (magnitude >= 3600) unit = UDAT_REL_UNIT_HOUR, count = seconds / 3600;
    else if (magnitude >= 60) unit = UDAT_REL_UNIT_MINUTE, count = seconds / 60;
    // Cuts toward zero, so a unit counts only once it is complete: 119 seconds are 1 minute.
    count = std::trunc(count);
    if (!std::isfinite(count)) count = 0;
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter format(icu::Locale(locale.id.c_str()), nullptr, UDAT_STYLE_SHORT,
                                          UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // Nothing to count yet: the locale's own word for now.
    if (count == 0) format.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    else format.formatNumeric(count, unit, text, status);
    // ICU calls do nothing once the status holds a failure, so this one check also covers the
    // constructor.
    if (U_FAILURE(status)) return {};
    return utf8(text);
}

std::string clockTime(core::Date now, const brain::DisplayLocale& locale) {
    return core::ClockTexts{.calendar = locale.calendar, .locale = locale.id}.time(now);
}

} // namespace kobble::ui::phones
