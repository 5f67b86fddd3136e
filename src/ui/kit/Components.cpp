#include "ui/kit/Components.hpp"

#include "content/text/Localization.hpp"
#include "render/theme/Theme.hpp"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/reldatefmt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace kobble::ui {

MoodStyle moodStyle(core::Mood mood) {
    using render::RGB;
    struct Row {
        std::string_view feeling;
        std::uint32_t bg, fg, ring;
    };
    static constexpr std::array<Row, 6> rows{{
        {content::LK("mood|Calm"), 0xF1EEF4, 0x4A4552, 0xC9C4D1},
        {content::LK("Happy"), 0xDFF5E6, 0x1B5E34, 0x2FB67C},
        {content::LK("Annoyed"), 0xEFE6FB, 0x4B1F86, 0xE5484D},
        {content::LK("Down"), 0xE5EEFD, 0x123A6B, 0x4C8DF6},
        {content::LK("Smitten"), 0xFFE3EE, 0x8A1D4A, 0xFF6B9A},
        {content::LK("Suspicious"), 0xEFE6FB, 0x4B1F86, 0x8E4EC6},
    }};
    const Row& row = rows[static_cast<std::size_t>(mood)];
    return {content::L(row.feeling), RGB::opaque(row.bg), RGB::opaque(row.fg), RGB::opaque(row.ring)};
}

TrustSteps trustSteps(double trust) {
    if (std::isnan(trust)) return {0, "danger"};
    const double steps = std::round(std::clamp(trust, 0.0, 10.0)); // halves away from zero
    const std::string_view tone = trust < 4 ? "danger" : trust < 7 ? "primary" : "toggleOn";
    return {static_cast<int>(steps), tone};
}

double avatarRingWidth(double size) { return std::max(0.035 * size, 2.0); }

ChipColors relationshipChip(std::string_view label) {
    const auto& table = render::Theme::relationship();
    if (const auto found = table.find(label); found != table.end()) return {found->second.chipBG, found->second.chipFG};
    return {render::RGB::opaque(0xF1EEF4), render::RGB::opaque(0x4A4552)};
}

std::string relativeAge(core::Date date, core::Date now) {
    const double elapsed = now.since(date);
    if (!(elapsed >= 60)) return content::L("now");
    const bool minutes = elapsed < 3600, hours = elapsed < 86400;
    const double unit = minutes ? 60 : hours ? 3600 : 86400;
    const double count = std::nearbyint(elapsed / unit); // halves to even, the default rounding mode
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(icu::Locale::getDefault(), UMEASFMT_WIDTH_SHORT, status);
    icu::MeasureUnit* made = minutes ? icu::MeasureUnit::createMinute(status)
                           : hours   ? icu::MeasureUnit::createHour(status)
                                     : icu::MeasureUnit::createDay(status);
    const icu::Measure measure(count, made, status); // takes the unit
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(&measure, 1, text, position, status);
    std::string out;
    if (U_FAILURE(status)) return std::to_string(static_cast<long long>(count));
    return text.toUTF8String(out);
}

std::string relativeDate(core::Date date, core::Date now) {
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static constexpr std::array<Unit, 6> units{{{365 * 86400.0, UDAT_REL_UNIT_YEAR},
                                                {30 * 86400.0, UDAT_REL_UNIT_MONTH},
                                                {7 * 86400.0, UDAT_REL_UNIT_WEEK},
                                                {86400, UDAT_REL_UNIT_DAY},
                                                {3600, UDAT_REL_UNIT_HOUR},
                                                {60, UDAT_REL_UNIT_MINUTE}}};
    double apart = date.since(now); // negative: in the past
    if (!std::isfinite(apart)) apart = 0;
    Unit shown{1, UDAT_REL_UNIT_SECOND};
    if (const auto larger =
            std::ranges::find_if(units, [&](const Unit& u) { return std::fabs(apart) >= u.seconds; });
        larger != units.end())
        shown = *larger;
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter format(icu::Locale::getDefault(), nullptr, UDAT_STYLE_LONG,
                                          UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    format.format(std::trunc(apart / shown.seconds), shown.unit, text, status);
    std::string out;
    if (U_FAILURE(status)) return out;
    return text.toUTF8String(out);
}

} // namespace kobble::ui
