#pragma once

#include "content/text/Localization.hpp"

#include <string_view>

// Memory templates more than one writer or reader needs, and the wordings of memories and story
// lines that older households kept.
namespace kobble::brain::templates {

// The Tax Office's memories of crumbs changing hands, counted in each language's plural forms.
inline constexpr std::string_view taxPaid =
    content::LPK("Paid {crumbs, plural, one {# crumb} other {# crumbs}} for {topic}. Fine.");
inline constexpr std::string_view taxCollected =
    content::LPK("Collected {crumbs, plural, one {# crumb} other {# crumbs}} from {a}.");
inline constexpr std::string_view taxTipPaid =
    content::LPK("My tip was wrong, and I paid {crumbs, plural, one {# crumb} other {# crumbs}}. Great.");

// The template a memory or a story's line saved as `stored` reads as now: a household saved before a
// wording changed still holds the old one, whose translations are gone.
std::string_view current(std::string_view stored);

} // namespace kobble::brain::templates
