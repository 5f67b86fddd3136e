/*
 * Holds the shared conditions for telling reading items: whether the user can read now, whether
 * the pace permits another item, and how the item's age is worded. A rule asks allows first and
 * calls told once it really shows something, since allows counts nothing itself.
 */
#include "helpers/rules/web/ReadingMoment.hpp"

#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"

#include <algorithm>

namespace kobble::helpers {

bool readingMoment(const HelperContext& context) {
    return context.active(120) && !context.snapshot.fullScreen && !context.snapshot.call;
}

bool ReadingPace::allows(const HelperContext& context, double spacing, std::int64_t perDay) {
    if (day != context.dayKey()) {
        day = context.dayKey();
        countToday = 0;
    }
    // The last time survives the change of day, so the spacing also holds across midnight: after
    // an item at 23:55 with a spacing of 600, the next can come at 00:05.
    return countToday < perDay && !(last && context.now.since(*last) < spacing);
}

void ReadingPace::told(core::Date now) {
    last = now;
    ++countToday;
}

std::string withAge(const std::string& name, std::optional<core::Date> published, core::Date now) {
    if (!published) return name;
    const double age = now.since(*published);
    if (age >= 86400) return name;
    // A publication time slightly in the future gives a negative age, which is shown as zero.
    return name + " · " + Format::ago(std::max(0.0, age));
}

} // namespace kobble::helpers
